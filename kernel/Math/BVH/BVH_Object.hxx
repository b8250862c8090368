#ifndef BVH_Object_HeaderFile
#define BVH_Object_HeaderFile

#include <BVH_Box.hxx>
#include <Standard_Transient.hxx>

//! Shared object that has a bounding box and a dirty flag: a change to its
//! content marks it dirty so that whatever is derived from it (a tree) is
//! rebuilt on next use.
template <class T, int N>
class BVH_Object : public Standard_Transient
{
public:
  typedef Standard_Transient base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_Object, base_type_, (BVH::TemplateTypeName<T, N>("BVH_Object")))

public:
  BVH_Object() : myIsDirty(false) {}

  //! Bounding box of the object.
  virtual BVH_Box<T, N> Box() const = 0;

  bool IsDirty() const { return myIsDirty; }
  //! Marks the object as changed.
  void MarkDirty() { myIsDirty = true; }

protected:
  bool myIsDirty;
};

#endif
