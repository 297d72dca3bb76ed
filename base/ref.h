// Intrusive ownership: Ref<T> keeps an object alive, Weak<T> only points at it and turns null when it dies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace ovi {

class WeakLink;

// The base of whatever a Weak<T> may point at, however it is owned.
class Trackable {
 public:
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

 protected:
  Trackable() = default;
  ~Trackable() { ClearWeakPointers(); }
  void ClearWeakPointers() const;

 private:
  friend class WeakLink;
  mutable WeakLink* first_link_ = nullptr;
};

class RefCounted : public Trackable {
 public:
  void AddRef() const { ++count_; }
  void Release() const;

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  // MakeRef adopts this first reference, so a constructor can hand out and drop others without harm.
  mutable uint32_t count_ = 1;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <typename Derived>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() {
    if (object_) std::exchange(object_, nullptr)->Release();
  }

  // Takes over the reference that a new object starts with.
  static Ref Adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const Ref& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return object_ == other; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  T* object_ = nullptr;
};

template <typename T, typename... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
  return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// One entry of a Trackable's list of the pointers to it; linking allocates nothing.
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(const WeakLink& other) { PointAt(other.target_); }
  WeakLink& operator=(const WeakLink& other) {
    if (this != &other) PointAt(other.target_);
    return *this;
  }
  ~WeakLink() { PointAt(nullptr); }

  void PointAt(const Trackable* target);
  bool alive() const { return target_ != nullptr; }

 private:
  const Trackable* target_ = nullptr;
  WeakLink* previous_ = nullptr;
  WeakLink* next_ = nullptr;
};

template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object) { link_.PointAt(object); }
  Weak(const Ref<T>& object) : Weak(object.get()) {}

  T* get() const { return link_.alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return link_.alive(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object_ = nullptr;
  WeakLink link_;
};

}  // namespace ovi
