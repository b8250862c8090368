#ifndef TopTools_ShapeSet_HeaderFile
#define TopTools_ShapeSet_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

//! The distinct topological entities (TShapes) of shapes: each entity is
//! held once, whatever the locations and orientations it is used with, as
//! a shape with the identity location and forward orientation. Sub-shapes
//! get lower indices than the shapes that contain them.
class TopTools_ShapeSet
{
public:
  TopTools_ShapeSet() {}
  virtual ~TopTools_ShapeSet() {}

  TopTools_ShapeSet(const TopTools_ShapeSet&) = delete;
  TopTools_ShapeSet& operator=(const TopTools_ShapeSet&) = delete;

  //! Adds theShape and all its sub-shapes; returns the index of theShape's
  //! entity (0 for a null shape).
  Standard_Integer Add(const TopoDS_Shape& theShape);

  //! Entity theIndex (1..NbShapes); Standard_OutOfRange otherwise.
  const TopoDS_Shape& Shape(const Standard_Integer theIndex) const { return myShapes.FindKey(theIndex); }

  //! Index of theShape's entity, 0 when absent.
  Standard_Integer Index(const TopoDS_Shape& theShape) const;

  Standard_Integer NbShapes() const { return myShapes.Extent(); }

  virtual void Clear() { myShapes.Clear(); }

  //! Writes the number of entities of each kind.
  void DumpExtent(Standard_OStream& theStream) const;

protected:
  //! Called once for each new entity, after its sub-shapes: subclasses
  //! collect the geometry and meshes of the entity here.
  virtual void AddGeometry(const TopoDS_Shape& theShape);

private:
  NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> myShapes;
};

#endif
