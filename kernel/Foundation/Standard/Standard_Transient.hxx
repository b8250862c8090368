#ifndef Standard_Transient_HeaderFile
#define Standard_Transient_HeaderFile

#include <Standard_TypeDef.hxx>

#include <atomic>

class Standard_Type;
namespace quorvane { template <class T> class handle; }

//! Base of every object shared through quorvane::handle.
//! The reference count is intrusive and atomic, so handles may be copied
//! and released from several threads at once.
class Standard_Transient
{
public:
  Standard_Transient() : myRefCount(0) {}
  // A copy is a new object: it never inherits the count of its source.
  Standard_Transient(const Standard_Transient&) : myRefCount(0) {}
  Standard_Transient& operator=(const Standard_Transient&) { return *this; }
  virtual ~Standard_Transient() {}

  //! Called when the last handle releases the object.
  virtual void Delete() const { delete this; }

  typedef void base_type;
  static const char* get_type_name() { return "Standard_Transient"; }
  static const quorvane::handle<Standard_Type>& get_type_descriptor();
  virtual const quorvane::handle<Standard_Type>& DynamicType() const;

  //! True if this object's type is theType or one of its descendants.
  Standard_Boolean IsKind(const quorvane::handle<Standard_Type>& theType) const;
  //! The same test by type name.
  Standard_Boolean IsKind(const Standard_CString theTypeName) const;
  //! True if this object's type is exactly theType.
  Standard_Boolean IsInstance(const quorvane::handle<Standard_Type>& theType) const;
  Standard_Boolean IsInstance(const Standard_CString theTypeName) const;

  //! This object as a raw pointer, for building a handle from inside a method.
  Standard_Transient* This() const { return const_cast<Standard_Transient*>(this); }

  Standard_Integer GetRefCount() const noexcept { return myRefCount.load(std::memory_order_relaxed); }
  void IncrementRefCounter() const noexcept { myRefCount.fetch_add(1, std::memory_order_relaxed); }
  //! Decrements the count and returns the new value.
  Standard_Integer DecrementRefCounter() const noexcept
  {
    return myRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }

private:
  mutable std::atomic<Standard_Integer> myRefCount;
};

#include <Standard_Handle.hxx>

#endif
