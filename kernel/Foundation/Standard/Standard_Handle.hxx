#ifndef Standard_Handle_HeaderFile
#define Standard_Handle_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstddef>
#include <functional>
#include <type_traits>

class Standard_Transient;

namespace quorvane
{
  //! Intrusive smart pointer to a Standard_Transient descendant.
  //! The object is deleted when the last handle to it is released.
  template <class T>
  class handle
  {
  public:
    typedef T element_type;

    handle() noexcept : myEntity(nullptr) {}
    handle(std::nullptr_t) noexcept : myEntity(nullptr) {}
    handle(const T* thePtr) : myEntity(const_cast<T*>(thePtr)) { beginScope(); }
    handle(const handle& theOther) : myEntity(theOther.myEntity) { beginScope(); }
    handle(handle&& theOther) noexcept : myEntity(theOther.myEntity) { theOther.myEntity = nullptr; }

    //! Up-cast from a handle to a derived class.
    template <class T2, typename = typename std::enable_if<std::is_base_of<T, T2>::value>::type>
    handle(const handle<T2>& theOther) : myEntity(theOther.get()) { beginScope(); }

    template <class T2, typename = typename std::enable_if<std::is_base_of<T, T2>::value>::type>
    handle(handle<T2>&& theOther) noexcept : myEntity(theOther.release()) {}

    ~handle() { endScope(); }

    handle& operator=(const handle& theOther) { assign(theOther.myEntity); return *this; }
    handle& operator=(const T* thePtr) { assign(const_cast<T*>(thePtr)); return *this; }
    handle& operator=(handle&& theOther) noexcept
    {
      if (this != &theOther)
      {
        endScope();
        myEntity = theOther.myEntity;
        theOther.myEntity = nullptr;
      }
      return *this;
    }
    template <class T2, typename = typename std::enable_if<std::is_base_of<T, T2>::value>::type>
    handle& operator=(const handle<T2>& theOther) { assign(theOther.get()); return *this; }

    void Nullify() { endScope(); }
    bool IsNull() const noexcept { return myEntity == nullptr; }
    void reset(T* thePtr) { assign(thePtr); }

    T* get() const noexcept { return myEntity; }
    T* operator->() const noexcept { return myEntity; }
    T& operator*() const noexcept { return *myEntity; }

    explicit operator bool() const noexcept { return myEntity != nullptr; }

    template <class T2> bool operator==(const handle<T2>& theOther) const noexcept
    { return static_cast<const void*>(myEntity) == static_cast<const void*>(theOther.get()); }
    template <class T2> bool operator==(const T2* thePtr) const noexcept
    { return static_cast<const void*>(myEntity) == static_cast<const void*>(thePtr); }
    template <class T2> bool operator!=(const handle<T2>& theOther) const noexcept { return !(*this == theOther); }
    template <class T2> bool operator!=(const T2* thePtr) const noexcept { return !(*this == thePtr); }
    bool operator==(std::nullptr_t) const noexcept { return myEntity == nullptr; }
    bool operator!=(std::nullptr_t) const noexcept { return myEntity != nullptr; }
    template <class T2> bool operator<(const handle<T2>& theOther) const noexcept
    { return static_cast<const void*>(myEntity) < static_cast<const void*>(theOther.get()); }

    //! Down-cast: a null handle when the object is not of type T.
    template <class T2>
    static handle DownCast(const handle<T2>& theObject)
    {
      return handle(dynamic_cast<T*>(const_cast<T2*>(theObject.get())));
    }
    template <class T2>
    static handle DownCast(const T2* thePtr)
    {
      return handle(dynamic_cast<T*>(const_cast<T2*>(thePtr)));
    }

    //! Gives up ownership without releasing (for move construction across types).
    T* release() noexcept { T* aPtr = myEntity; myEntity = nullptr; return aPtr; }

  private:
    void assign(T* thePtr)
    {
      if (thePtr == myEntity)
        return;
      endScope();
      myEntity = thePtr;
      beginScope();
    }
    // Templates so that the base is looked up on use, where it is complete
    // (clang checks non-dependent member access where a template is defined).
    template <class TheBase = Standard_Transient>
    void beginScope()
    {
      if (myEntity != nullptr)
        static_cast<const TheBase*>(myEntity)->IncrementRefCounter();
    }
    template <class TheBase = Standard_Transient>
    void endScope()
    {
      if (myEntity != nullptr)
      {
        const TheBase* anObj = static_cast<const TheBase*>(myEntity);
        myEntity = nullptr;
        if (anObj->DecrementRefCounter() == 0)
          anObj->Delete();
      }
    }

  private:
    T* myEntity;
  };
}

template <class T1, class T2>
inline bool operator==(const T1* thePtr, const quorvane::handle<T2>& theHandle) noexcept
{ return theHandle == thePtr; }
template <class T1, class T2>
inline bool operator!=(const T1* thePtr, const quorvane::handle<T2>& theHandle) noexcept
{ return theHandle != thePtr; }

//! Shorthand used throughout the kernel.
#define Handle(Class) quorvane::handle<Class>

//! Hash code in the range 1..theUpperBound, the kernel's hasher convention.
template <class T>
inline Standard_Integer HashCode(const quorvane::handle<T>& theHandle, const Standard_Integer theUpperBound)
{
  const std::size_t aKey = std::hash<const void*>()(static_cast<const void*>(theHandle.get()));
  return static_cast<Standard_Integer>((aKey >> 4) % static_cast<std::size_t>(theUpperBound)) + 1;
}

namespace std
{
  template <class T>
  struct hash<quorvane::handle<T>>
  {
    size_t operator()(const quorvane::handle<T>& theHandle) const noexcept
    {
      return std::hash<const void*>()(static_cast<const void*>(theHandle.get()));
    }
  };
}

#endif
