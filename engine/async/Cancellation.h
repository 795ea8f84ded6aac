#pragma once
// Cancellation sources and tokens. A token is cheap to copy and to check; a token of a linked
// source reports cancellation when the source or any token it was linked to is cancelled.
#include <memory>
#include <stdexcept>
#include <vector>

namespace Orvane::Engine {

class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("operation cancelled") {}
};

namespace Detail {
struct CancelState {
  bool cancelled = false;
  std::vector<std::shared_ptr<CancelState>> links;
  bool IsCancelled() const {
    if (cancelled) return true;
    for (const auto& link : links)
      if (link->IsCancelled()) return true;
    return false;
  }
};
}  // namespace Detail

class CancellationToken {
 public:
  CancellationToken() = default;
  // A token that can never be cancelled.
  static CancellationToken None() { return {}; }
  bool IsCancellationRequested() const { return state && state->IsCancelled(); }
  bool CanBeCancelled() const { return state != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
  }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancelState> s) : state(std::move(s)) {}
  std::shared_ptr<Detail::CancelState> state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state(std::make_shared<Detail::CancelState>()) {}
  // One source, one owner: a copy would cancel or be cancelled with the original.
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

  // A source whose token is cancelled when any of `tokens` is, or when it is cancelled itself.
  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens)
      if (token.state) source.state->links.push_back(token.state);
    return source;
  }

  CancellationToken Token() const { return CancellationToken(state); }
  void Cancel() { state->cancelled = true; }
  bool IsCancellationRequested() const { return state->IsCancelled(); }
  // Releases the links to other tokens; tokens already handed out keep their current answer.
  void Dispose() {
    state->cancelled = state->IsCancelled();
    state->links.clear();
  }

 private:
  std::shared_ptr<Detail::CancelState> state;
};

}  // namespace Orvane::Engine
