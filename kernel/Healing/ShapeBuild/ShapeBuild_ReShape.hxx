#ifndef ShapeBuild_ReShape_HeaderFile
#define ShapeBuild_ReShape_HeaderFile

#include <Standard_Transient.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS_Shape.hxx>

//! The record of replacements a healing run makes, and their application.
//! Keys are location-free TShapes; a replacement of a replaced shape is
//! followed to its end (chains are bounded by the number of records, so a
//! cycle cannot hang). Removal is a replacement by the null shape. This is
//! the history that the exchange processing hands to the transfer.
class ShapeBuild_ReShape : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeBuild_ReShape, Standard_Transient)
public:
  ShapeBuild_ReShape();

  //! Forgets every record.
  void Clear();
  //! Records that theOld (whatever its location and orientation) becomes
  //! theNew: a use of theOld with orientation o and location l becomes
  //! theNew placed at l and composed with o. A null theOld is ignored.
  void Replace(const TopoDS_Shape& theOld, const TopoDS_Shape& theNew);
  //! Records that theShape disappears from what is applied.
  void Remove(const TopoDS_Shape& theShape);
  Standard_Boolean IsRecorded(const TopoDS_Shape& theShape) const;
  //! What theShape becomes: the last of its chain of replacements placed as
  //! theShape is, theShape itself when not recorded, null when removed.
  TopoDS_Shape Value(const TopoDS_Shape& theShape) const;

  //! theShape with every recorded sub-shape down to theUntil replaced;
  //! containers whose children changed are rebuilt (new TShapes, recorded
  //! as replaced too), the others keep their TShape.
  TopoDS_Shape Apply(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil = TopAbs_SHAPE);

  //! Every record, TShape key to its direct replacement.
  const TopTools_DataMapOfShapeShape& History() const { return myMap; }

private:
  TopTools_DataMapOfShapeShape myMap;
};

#endif
