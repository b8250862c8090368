#ifndef JtReaderContext_HeaderFile
#define JtReaderContext_HeaderFile

#include <JTCAFControl_Reader.h>
#include <MeshData_Data.h>

#include <atomic>
#include <cmath>

//! The JT component's document reader with the application's meshes:
//! levels of detail loaded into MeshData_Data (node merging on request,
//! within the importer's memory limit), primitive sets as exact solids.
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

private:
  double myLinDeflection = 0.0;
  double myPrimLinDeflection = 0.0;
  double myAngDeflection = M_PI / 4.0;
  int mySmoothMode = 0;
  bool myToPrim2BRep = false;
  //! Bytes of the meshes made so far, against the memory limit.
  std::atomic<size_t> myMeshBytes{0};
};

#endif
