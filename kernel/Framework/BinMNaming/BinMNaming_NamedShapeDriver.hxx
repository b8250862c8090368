#ifndef BinMNaming_NamedShapeDriver_HeaderFile
#define BinMNaming_NamedShapeDriver_HeaderFile

#include <BinMDF_ADriver.hxx>
#include <BinTools_ShapeSet.hxx>

//! Driver of named shapes. It owns the shape set of the document being
//! written or read: every shape stored in a document (named shapes and the
//! shapes of PMI objects) is one reference into it, and the set is written
//! once as the document's shape section, each entity, location and mesh
//! once. After a read the set keeps the shapes of the file until Clear().
class BinMNaming_NamedShapeDriver : public BinMDF_ADriver
{
  QRV_DEFINE_RTTI(BinMNaming_NamedShapeDriver, BinMDF_ADriver)
public:
  explicit BinMNaming_NamedShapeDriver(const quorvane::handle<Message_Messenger>& theMessenger);

  quorvane::handle<TDF_Attribute> NewEmpty() const override;

  Standard_Boolean Paste(BinMDF_Archive& theSource, const quorvane::handle<TDF_Attribute>& theTarget) const override;
  void Paste(const quorvane::handle<TDF_Attribute>& theSource, BinMDF_Archive& theTarget) const override;

  //! Whether the triangulations of faces (and the edges' polygons on
  //! them) are written; on by default.
  void WithTriangles(const Standard_Boolean theIsWithTriangles) { myShapeSet.SetWithTriangles(theIsWithTriangles); }
  Standard_Boolean IsWithTriangles() const { return myShapeSet.IsWithTriangles(); }

  //! The shapes of the document being written or last read.
  BinTools_ShapeSet& ShapeSet() { return myShapeSet; }

  //! Drops the shapes kept from the last document.
  void Clear() { myShapeSet.Clear(); }

private:
  BinTools_ShapeSet myShapeSet;
};

#endif
