#ifndef JtReaderContext_HeaderFile
#define JtReaderContext_HeaderFile

#include <JTCAFControl_Reader.h>
#include <MeshData_Data.h>

#include <atomic>
#include <cmath>

//! The JT component's document reader with the application's meshes:
//! levels of detail loaded into MeshData_Data (node merging on request,
//! within the importer's memory limit), primitive sets as meshes of
//! cylinders, cones and spheres (exact solids on request).
class JtReaderContext : public JTCAFControl_Reader
{
  QRV_DEFINE_RTTI(JtReaderContext, JTCAFControl_Reader)
public:
  JtReaderContext() {}

  //! Maximal chordal deviation and angle of the import's meshing.
  void SetDeflections(double theLinear, double thePrimLinear, double theAngular)
  {
    myLinDeflection = theLinear;
    myPrimLinDeflection = thePrimLinear;
    myAngDeflection = theAngular;
  }
  //! 0 copies the file's nodes; 1 to 4 merge nodes (MeshData_MergeSmoothAngle).
  void SetSmoothMode(int theMode) { mySmoothMode = theMode; }
  void SetPrimitivesAsBRep(bool theToUse) { myToPrim2BRep = theToUse; }

  using JTCAFControl_Reader::performMesh;

  //! Most slices of a primitive (a sphere has their square of quadrangles).
  static constexpr int THE_MAX_SLICES = 1000;

  //! Slices around the axis of a primitive of the larger radius theRadius
  //! for the primitive linear deflection and the angle: even, at least 8
  //! steps of at most pi/4, at most THE_MAX_SLICES.
  int NbSlices(double theRadius) const;

  //! Appends a closed cylinder or cone (side and two caps, sharp edges)
  //! whose base centre and axis are theAxes. theIsShared: the mesh takes
  //! more primitives, its lists grow by blocks instead of exactly.
  void buildCylinder(MeshData_Data& theMesh, const CylinderCfg& theCfg, const gp_Ax3& theAxes, bool theIsShared) const;
  //! Appends a sphere of theRadius around theCentre.
  void buildSphere(MeshData_Data& theMesh, float theRadius, const gp_Pnt& theCentre, bool theIsShared) const;

  //! The mesh of theElement named theName; null when it holds no triangle
  //! or the memory limit refuses it. Index triples outside the nodes are
  //! left out and counted in theNbDropped.
  quorvane::handle<MeshData_Data> convert(const quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement,
                                          const TCollection_AsciiString& theName, int& theNbDropped);

protected:
  //! Loads level myLodIndex, clamped to the levels the file has (level 0
  //! when it has no range LOD), of every face into a MeshData_Data.
  bool readLateData(NCollection_Vector<TopoDS_Face>& theFaces, const TCollection_AsciiString& theFileName,
                    const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! The level as a MeshData_Data (see convert).
  bool loadFace(const TopoDS_Face& theFace, const JTCAFControl_Triangulation& thePlaceholder, int theLevel,
                JtData_SharedIStream& theStream) override;

  void beginPrimitives(const TCollection_AsciiString& theShortName, int theNbPrimitives) override;
  TopoDS_Shape endPrimitives() override;
  //! A face of its own mesh; with theToCollect appended to the node's mesh.
  bool makeCylinder(TopoDS_Shape& theShape, const CylinderCfg& theCfg, const gp_Ax3& theAxes,
                    bool theToCollect) override;
  bool makeSphere(TopoDS_Shape& theShape, float theRadius, const gp_Pnt& theCentre, bool theToCollect) override;

private:
  //! A new mesh named after the node being read.
  quorvane::handle<MeshData_Data> newPrimitiveMesh() const;
  //! theBuild(mesh, shared) into the node's common mesh when collecting,
  //! else into a new mesh whose face becomes theShape.
  template <class BuilderT>
  void makePrimitiveMesh(TopoDS_Shape& theShape, bool theToCollect, BuilderT&& theBuild);

  //! The mesh taking all primitives of the node being read, when not shared.
  quorvane::handle<MeshData_Data> myNodeMesh;
  TCollection_AsciiString myNodeName;
  int myNbNodePrimitives = 0;
  double myLinDeflection = 0.0;
  double myPrimLinDeflection = 0.0;
  double myAngDeflection = M_PI / 4.0;
  int mySmoothMode = 0;
  bool myToPrim2BRep = false;
  //! Bytes of the meshes made so far, against the memory limit.
  std::atomic<size_t> myMeshBytes{0};
};

#endif
