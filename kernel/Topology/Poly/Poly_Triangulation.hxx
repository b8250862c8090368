#ifndef Poly_Triangulation_HeaderFile
#define Poly_Triangulation_HeaderFile

#include <NCollection_Array1.hxx>
#include <NCollection_Vec3.hxx>
#include <Poly_Array1OfTriangle.hxx>
#include <Poly_MeshPurpose.hxx>
#include <Standard_Transient.hxx>
#include <TShort_HArray1OfShortReal.hxx>
#include <Standard_Type.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class Bnd_Box;
class gp_Trsf;

//! A triangle mesh: nodes numbered from 1, triangles of 1-based node
//! indices, optional UV parameters and normals per node.
//!
//! Storage is flat and stable: the nodes are one contiguous array of
//! gp_Pnt (three doubles each, stride 24 bytes), the triangles one
//! contiguous array of three ints each (stride 12 bytes), the normals one
//! array of 3 x NbNodes floats. Callers may hand these buffers to other
//! libraries directly. Subclasses reach the arrays through the protected
//! members, so they can keep a proxy in them or release them.
class Poly_Triangulation : public Standard_Transient
{
public:
  //! An empty triangulation (no nodes, no triangles).
  Poly_Triangulation();

  //! theNbNodes nodes at the origin and theNbTriangles triangles (0, 0, 0),
  //! with UV nodes and normals when asked; Standard_RangeError on a negative count.
  Poly_Triangulation(const Standard_Integer theNbNodes,
                     const Standard_Integer theNbTriangles,
                     const Standard_Boolean theHasUVNodes,
                     const Standard_Boolean theHasNormals = Standard_False);

  //! Copies of the given nodes and triangles, renumbered from 1.
  Poly_Triangulation(const NCollection_Array1<gp_Pnt>& theNodes, const Poly_Array1OfTriangle& theTriangles);

  //! The same with UV nodes; Standard_DimensionError when their count differs from the nodes'.
  Poly_Triangulation(const NCollection_Array1<gp_Pnt>& theNodes,
                     const NCollection_Array1<gp_Pnt2d>& theUVNodes,
                     const Poly_Array1OfTriangle& theTriangles);

  //! A deep copy of theTriangulation (a null handle gives an empty one).
  Poly_Triangulation(const quorvane::handle<Poly_Triangulation>& theTriangulation);

  ~Poly_Triangulation() override;

  //! A deep copy as a plain Poly_Triangulation, whatever the dynamic type.
  virtual quorvane::handle<Poly_Triangulation> Copy() const;

  //! Largest distance between the mesh and the geometry it approximates.
  Standard_Real Deflection() const { return myDeflection; }
  void Deflection(const Standard_Real theDeflection) { myDeflection = theDeflection; }

  Poly_MeshPurpose MeshPurpose() const { return myPurpose; }
  void SetMeshPurpose(const Poly_MeshPurpose thePurpose) { myPurpose = thePurpose; }

  //! True when the triangulation holds nodes and triangles.
  Standard_Boolean HasGeometry() const { return myNodes.Length() > 0 && myTriangles.Length() > 0; }

  Standard_Integer NbNodes() const { return myNodes.Length(); }
  Standard_Integer NbTriangles() const { return myTriangles.Length(); }
  Standard_Boolean HasUVNodes() const { return !myUVNodes.IsEmpty(); }
  Standard_Boolean HasNormals() const { return !myNormals.IsEmpty(); }

  //! Node theIndex (1..NbNodes); Standard_OutOfRange otherwise.
  const gp_Pnt& Node(const Standard_Integer theIndex) const { return myNodes.Value(theIndex); }
  gp_Pnt& ChangeNode(const Standard_Integer theIndex) { return myNodes.ChangeValue(theIndex); }
  void SetNode(const Standard_Integer theIndex, const gp_Pnt& thePnt) { myNodes.SetValue(theIndex, thePnt); }

  //! UV of node theIndex; Standard_OutOfRange without UV nodes or out of 1..NbNodes.
  const gp_Pnt2d& UVNode(const Standard_Integer theIndex) const { return myUVNodes.Value(theIndex); }
  void SetUVNode(const Standard_Integer theIndex, const gp_Pnt2d& thePnt) { myUVNodes.SetValue(theIndex, thePnt); }

  //! Triangle theIndex (1..NbTriangles); Standard_OutOfRange otherwise.
  const Poly_Triangle& Triangle(const Standard_Integer theIndex) const { return myTriangles.Value(theIndex); }
  Poly_Triangle& ChangeTriangle(const Standard_Integer theIndex) { return myTriangles.ChangeValue(theIndex); }
  void SetTriangle(const Standard_Integer theIndex, const Poly_Triangle& theTriangle)
  {
    myTriangles.SetValue(theIndex, theTriangle);
  }

  //! Normal of node theIndex. Standard_NullObject without normals,
  //! Standard_OutOfRange out of 1..NbNodes.
  gp_Dir Normal(const Standard_Integer theIndex) const;
  void Normal(const Standard_Integer theIndex, NCollection_Vec3<Standard_ShortReal>& theNormal) const;
  //! Stores a normal (normalised by the caller); the same exceptions as Normal().
  void SetNormal(const Standard_Integer theIndex, const gp_Dir& theNormal);
  void SetNormal(const Standard_Integer theIndex, const NCollection_Vec3<Standard_ShortReal>& theNormal);

  //! Whole arrays. Normals are x, y, z of node k at 3 (k - 1) + 1 .. 3 (k - 1) + 3.
  const NCollection_Array1<gp_Pnt>& Nodes() const { return myNodes; }
  NCollection_Array1<gp_Pnt>& ChangeNodes() { return myNodes; }
  const NCollection_Array1<gp_Pnt2d>& UVNodes() const { return myUVNodes; }
  NCollection_Array1<gp_Pnt2d>& ChangeUVNodes() { return myUVNodes; }
  const Poly_Array1OfTriangle& Triangles() const { return myTriangles; }
  Poly_Array1OfTriangle& ChangeTriangles() { return myTriangles; }
  const NCollection_Array1<Standard_ShortReal>& Normals() const { return myNormals; }
  NCollection_Array1<Standard_ShortReal>& ChangeNormals() { return myNormals; }

  //! Replaces the normals by a copy of theNormals (3 x NbNodes floats);
  //! Standard_DimensionError on another length. An empty array removes them.
  void SetNormals(const NCollection_Array1<Standard_ShortReal>& theNormals);
  //! The same from a shared array; a null handle removes the normals.
  void SetNormals(const quorvane::handle<TShort_HArray1OfShortReal>& theNormals);

  //! Extends theBox by the nodes transformed by theTrsf; false (box
  //! untouched) without nodes. The nodes bound the mesh exactly, so
  //! theIsAccurate changes nothing here.
  Standard_Boolean MinMax(Bnd_Box& theBox, const gp_Trsf& theTrsf,
                          const Standard_Boolean theIsAccurate = Standard_False) const;

  //! Gives the triangulation theNbNodes nodes (UV nodes and normals follow
  //! when present). With theToCopyOld the first nodes keep their values;
  //! new ones are at the origin. Standard_RangeError on a negative count.
  void ResizeNodes(const Standard_Integer theNbNodes, const Standard_Boolean theToCopyOld);
  void ResizeTriangles(const Standard_Integer theNbTriangles, const Standard_Boolean theToCopyOld);

  //! Adds UV nodes at (0, 0) (kept when already present).
  void AddUVNodes();
  void RemoveUVNodes() { myUVNodes = NCollection_Array1<gp_Pnt2d>(); }
  //! Adds normals (0, 0, 1) (kept when already present).
  void AddNormals();
  void RemoveNormals() { myNormals = NCollection_Array1<Standard_ShortReal>(); }

  //! Computes node normals as the area-weighted mean of the normals of the
  //! triangles around each node; a node of no or only degenerate triangles
  //! gets (0, 0, 1). Triangles with an index outside the nodes are ignored.
  void ComputeNormals();

  QRV_DEFINE_RTTI(Poly_Triangulation, Standard_Transient)

protected:
  //! Releases an array and leaves it empty (bounds 1..0, owning nothing).
  template <class T>
  static void releaseArray(NCollection_Array1<T>& theArray)
  {
    theArray = NCollection_Array1<T>();
  }

protected:
  NCollection_Array1<gp_Pnt> myNodes;
  NCollection_Array1<gp_Pnt2d> myUVNodes;
  Poly_Array1OfTriangle myTriangles;
  NCollection_Array1<Standard_ShortReal> myNormals;
  Standard_Real myDeflection;
  Poly_MeshPurpose myPurpose;
};

#endif
