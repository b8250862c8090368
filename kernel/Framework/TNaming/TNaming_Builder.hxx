#ifndef TNaming_Builder_HeaderFile
#define TNaming_Builder_HeaderFile

#include <TNaming_NamedShape.hxx>

//! Fills the named shape of a label. The constructor adds the attribute, or
//! empties the one the label has (with undo) and counts its version up; every
//! call then records one pair. All pairs of one builder share one evolution:
//! mixing them raises Standard_ConstructionError. Null shapes where a shape is
//! expected are ignored.
class TNaming_Builder
{
public:
  explicit TNaming_Builder(const TDF_Label& theLabel);

  //! A shape made from nothing recorded (evolution PRIMITIVE).
  void Generated(const TopoDS_Shape& theNewShape);
  //! A shape generated from theOldShape (GENERATED).
  void Generated(const TopoDS_Shape& theOldShape, const TopoDS_Shape& theNewShape);
  //! theOldShape deleted (DELETE).
  void Delete(const TopoDS_Shape& theOldShape);
  //! theOldShape modified into theNewShape (MODIFY).
  void Modify(const TopoDS_Shape& theOldShape, const TopoDS_Shape& theNewShape);
  //! theSelected chosen in theContext (SELECTED).
  void Select(const TopoDS_Shape& theSelected, const TopoDS_Shape& theContext);

  const quorvane::handle<TNaming_NamedShape>& NamedShape() const { return myAttribute; }

private:
  void add(const TNaming_Evolution theEvolution, const TopoDS_Shape& theOld, const TopoDS_Shape& theNew);

private:
  quorvane::handle<TNaming_NamedShape> myAttribute;
};

#endif
