#pragma once
// A property that must hold for every input: when it fails the fuzzer stops on the input, with
// the property's text (and, for FUZZ_CHECK_SHOWING, the text at fault), so the input lands in
// the findings folder.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace FuzzCheck {

[[noreturn]] inline void Fail(const char* file, int line, const char* property, std::string_view shown = {}) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, property);
  if (!shown.empty()) std::fprintf(stderr, "  at fault: [%.*s]\n", static_cast<int>(shown.size()), shown.data());
  std::abort();
}

}  // namespace FuzzCheck

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : FuzzCheck::Fail(__FILE__, __LINE__, #condition))
#define FUZZ_CHECK_SHOWING(condition, shown) \
  ((condition) ? static_cast<void>(0) : FuzzCheck::Fail(__FILE__, __LINE__, #condition, shown))
