/*
 * Erases a callable's type behind a fixed buffer and a pointer to a constant table of three
 * functions: call, relocate and destroy. The constructor picks the table, and with it whether the
 * buffer holds the callable itself or a pointer to a heap copy. After that, the buffer is touched
 * only through the table. A null table pointer means empty, and moving, resetting and the bool
 * test all rely on it.
 */
#pragma once
// A move-only `void()` callable that keeps small callables (a lambda capturing a few pointers
// or a handle) inside itself, so setting a tween's completion costs no heap allocation. Larger
// callables, or ones whose move may throw, are kept on the heap.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Orvane::Engine {

class CompletionCallback {
 public:
  // With 8-byte pointers, a lambda capturing six of them fits exactly; a seventh sends it to the
  // heap.
  static constexpr std::size_t INLINE_CAPACITY = 48;

  CompletionCallback() noexcept = default;
  CompletionCallback(std::nullptr_t) noexcept {}

  // The requires-clause keeps copies and moves of a CompletionCallback off this constructor.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload): the check does not read requires-clauses.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, CompletionCallback> &&
           std::is_invocable_r_v<void, std::remove_cvref_t<F>&>) CompletionCallback(F&& callable) {
    using Stored = std::remove_cvref_t<F>;
    if constexpr (FitsInline<Stored>()) {
      ::new (static_cast<void*>(storage)) Stored(std::forward<F>(callable));
      operations = &INLINE_OPERATIONS<Stored>;
    } else {
      Stored* onHeap = new Stored(std::forward<F>(callable));
      ::new (static_cast<void*>(storage)) Stored*(onHeap);
      operations = &HEAP_OPERATIONS<Stored>;
    }
  }
  // NOLINTEND(bugprone-forwarding-reference-overload)

  CompletionCallback(CompletionCallback&& other) noexcept { TakeFrom(other); }
  CompletionCallback& operator=(CompletionCallback&& other) noexcept {
    // Without this test a self-move would destroy the callable in Reset before TakeFrom could
    // fetch it.
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  CompletionCallback(const CompletionCallback&) = delete;
  CompletionCallback& operator=(const CompletionCallback&) = delete;
  ~CompletionCallback() { Reset(); }

  explicit operator bool() const noexcept { return operations != nullptr; }
  // Needs a non-empty callback, since an empty one has no table to call through. The callable
  // stays in place afterwards and can be called again.
  void operator()() { operations->invoke(storage); }

  void Reset() noexcept {
    if (operations) {
      operations->destroy(storage);
      operations = nullptr;
    }
  }

 private:
  struct Operations {
    void (*invoke)(void* storage);
    void (*moveTo)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  template <class Stored>
  static constexpr bool FitsInline() {
    // The move must not throw because moveTo is noexcept, where an escaping exception would end
    // the program.
    return sizeof(Stored) <= INLINE_CAPACITY && alignof(Stored) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<Stored>;
  }

  // The buffer is declared as bytes, so std::launder is needed to reach the object that placement
  // new created in it.
  template <class Stored>
  static constexpr Operations INLINE_OPERATIONS = {
      [](void* storage) { (*std::launder(static_cast<Stored*>(storage)))(); },
      [](void* from, void* to) noexcept {
        Stored* source = std::launder(static_cast<Stored*>(from));
        ::new (to) Stored(std::move(*source));
        // Relocation ends the source object's life here, so TakeFrom must clear the source's table
        // or it would be destroyed twice.
        source->~Stored();
      },
      [](void* storage) noexcept { std::launder(static_cast<Stored*>(storage))->~Stored(); },
  };

  // Moving copies just the pointer; the callable keeps its address and its own move constructor is
  // never run, so a throwing one does no harm.
  template <class Stored>
  static constexpr Operations HEAP_OPERATIONS = {
      [](void* storage) { (**std::launder(static_cast<Stored**>(storage)))(); },
      [](void* from, void* to) noexcept { ::new (to) Stored*(*std::launder(static_cast<Stored**>(from))); },
      [](void* storage) noexcept { delete *std::launder(static_cast<Stored**>(storage)); },
  };

  // Expects this object to be empty, as it is during construction or after Reset; a callable still
  // held would be overwritten without being destroyed.
  void TakeFrom(CompletionCallback& other) noexcept {
    if (!other.operations) return;
    other.operations->moveTo(other.storage, storage);
    operations = other.operations;
    other.operations = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage[INLINE_CAPACITY];
  const Operations* operations = nullptr;
};

}  // namespace Orvane::Engine
