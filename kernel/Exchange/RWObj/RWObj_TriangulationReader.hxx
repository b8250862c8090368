#ifndef RWObj_TriangulationReader_HeaderFile
#define RWObj_TriangulationReader_HeaderFile

#include <Poly_Triangle.hxx>
#include <Poly_Triangulation.hxx>
#include <RWObj_IShapeReceiver.hxx>
#include <RWObj_Reader.hxx>
#include <TopoDS_Face.hxx>

#include <vector>

//! OBJ reader that turns each sub-mesh into a face carrying its
//! triangulation. Faces of one object ("o") form a compound named after
//! the object (a lone face stands for its object itself); several objects
//! form a root compound. The shape receiver, when set, gets every face,
//! object and the root once, with names and materials.
//!
//! The node and element storage is virtual: a subclass may put them
//! straight into its own mesh type and return it from GetTriangulation.
class RWObj_TriangulationReader : public RWObj_Reader
{
  QRV_DEFINE_RTTI(RWObj_TriangulationReader, RWObj_Reader)
public:
  RWObj_TriangulationReader() : myShapeReceiver(nullptr), myToCreateShapes(Standard_True) {}

  void SetShapeReceiver(RWObj_IShapeReceiver* theReceiver) { myShapeReceiver = theReceiver; }
  //! Whether faces and compounds are built (otherwise the triangulations
  //! are only made and dropped, for a subclass collecting them itself).
  void SetCreateShapes(const Standard_Boolean theToCreate) { myToCreateShapes = theToCreate; }

  //! The shape of the whole file after reading (null when nothing was read).
  const TopoDS_Shape& ResultShape() const { return myResultShape; }

protected:
  Standard_Boolean addMesh(const RWObj_SubMesh& theMesh, const RWObj_SubMeshReason theReason) override;
  gp_Pnt getNode(const Standard_Integer theIndex) const override { return myNodes[size_t(theIndex)]; }
  Standard_Integer addNode(const gp_Pnt& thePnt) override;
  void setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal) override;
  void setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV) override;
  void addElement(const Standard_Integer theN1, const Standard_Integer theN2,
                  const Standard_Integer theN3, const Standard_Integer theN4) override;

public:
  //! The triangulation of the sub-mesh just finished (quadrangles split
  //! along their 1-3 diagonal), or null without triangles; empties the
  //! storage for the next sub-mesh.
  virtual quorvane::handle<Poly_Triangulation> GetTriangulation();

private:
  struct FaceEntry
  {
    TopoDS_Shape Shape;
    TCollection_AsciiString Name;
    TCollection_AsciiString Material;
  };

  void flushObject(const TCollection_AsciiString& theObjectName);
  void bindShape(const FaceEntry& theEntry, const Standard_Boolean theIsRoot);
  //! A compound of the entries' shapes, each bound (not as root) on the way.
  TopoDS_Shape bindIntoCompound(const std::vector<FaceEntry>& theEntries);

protected:
  std::vector<gp_Pnt> myNodes;
  std::vector<Graphic3d_Vec3> myNormals;
  std::vector<Graphic3d_Vec2> myNodesUV;
  std::vector<Poly_Triangle> myTriangles;

private:
  RWObj_IShapeReceiver* myShapeReceiver;
  std::vector<FaceEntry> myObjectFaces; // faces of the current object
  std::vector<FaceEntry> myObjects;     // finished objects, not yet bound
  TopoDS_Shape myResultShape;
  Standard_Boolean myToCreateShapes;
};

#endif
