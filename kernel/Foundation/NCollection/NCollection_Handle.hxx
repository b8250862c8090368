#ifndef NCollection_Handle_HeaderFile
#define NCollection_Handle_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Shared ownership of an object of any class (not necessarily a
//! Standard_Transient): the object is deleted with the last handle.
//! It is a handle of Standard_Transient to a small holder, so it can travel
//! wherever a transient handle can.
template <class T>
class NCollection_Handle : public quorvane::handle<Standard_Transient>
{
  //! Holder that owns the object.
  class Ptr : public Standard_Transient
  {
  public:
    explicit Ptr(T* theObject) : myPtr(theObject) {}
    ~Ptr() override { delete myPtr; }
    T* myPtr;

  private:
    Ptr(const Ptr&) = delete;
    Ptr& operator=(const Ptr&) = delete;
  };

public:
  typedef T element_type;

  NCollection_Handle() {}
  //! Takes ownership of theObject (which may be null).
  NCollection_Handle(T* theObject)
  : quorvane::handle<Standard_Transient>(theObject != nullptr ? new Ptr(theObject) : nullptr) {}

  T* get() const
  {
    const Standard_Transient* aHolder = quorvane::handle<Standard_Transient>::get();
    return aHolder != nullptr ? static_cast<const Ptr*>(aHolder)->myPtr : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  //! Casts a transient handle that holds an NCollection_Handle<T> holder; null otherwise.
  static NCollection_Handle<T> DownCast(const quorvane::handle<Standard_Transient>& theOther)
  {
    NCollection_Handle<T> aRes;
    if (dynamic_cast<const Ptr*>(theOther.get()) != nullptr)
      static_cast<quorvane::handle<Standard_Transient>&>(aRes) = theOther;
    return aRes;
  }
};

#endif
