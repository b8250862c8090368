#ifndef AcisData_QuorvaneToAcis_HeaderFile
#define AcisData_QuorvaneToAcis_HeaderFile

#include <AcisData_QuorvaneToObj.h>
#include <AcisEnt_HSequenceOfAcisObject.h>

#include <NCollection_DefaultHasher.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <Transfer_FinderProcess.hxx>
#include <gp_Pnt.hxx>

#include <utility>
#include <vector>

class AcisGeom_APoint;
class AcisGeom_Curve;
class AcisGeom_Pcurve;
class AcisGeom_Surface;
class AcisOther_Bs2CurveDef;
class AcisOther_Bs3CurveDef;
class AcisOther_Bs3SurfDef;
class AcisTop_Face;
class AcisTop_Shell;
class AcisTop_Vertex;
class Geom_BSplineCurve;
class Geom_BSplineSurface;
class Geom_Curve;
class Geom_Surface;
class Geom2d_BSplineCurve;
class Geom2d_Curve;

//! Turns kernel shapes, one at a time, into new ACIS entities headed by one
//! body each. The bodies go to the body list, every other entity to the
//! entity list, in the order a save file writes them: per call the
//! topology (wires, lumps, shells, faces, loops, coedges, edges, vertices)
//! before what earlier calls made, geometry after it. Results are bound in
//! the finder process the caller sets.
class AcisData_QuorvaneToAcis : public AcisData_QuorvaneToObj
{
public:
  typedef NCollection_IndexedDataMap<TopoDS_Shape, quorvane::handle<Standard_Transient>, TopTools_ShapeMapHasher> ShapeMap;
  typedef NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>,
                                     NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>>
    GeometryMap;
  typedef NCollection_IndexedDataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher> VertexMap;
  typedef NCollection_Sequence<TopoDS_Shape> ShapeList;

  AcisData_QuorvaneToAcis();
  ~AcisData_QuorvaneToAcis();

  //! Forgets everything made so far, releasing the links between entities.
  void Init();

  //! Translates one shape into a new body, which it returns; null for a
  //! null shape. A body is made (and listed) for every other shape, empty
  //! when nothing could be translated; what failed is in Fails().
  quorvane::handle<AcisEnt_AcisObject> Shape(const TopoDS_Shape& theShape);
  //! Shape, with the results of theShape and its sub-shapes bound in
  //! theProcess, where a later call finds what earlier ones made. The
  //! process is held for the call only: a process whose model holds this
  //! translator (a SAT model, a DXF record's embedded model) would
  //! otherwise keep itself alive.
  quorvane::handle<AcisEnt_AcisObject> Shape(const TopoDS_Shape& theShape, const quorvane::handle<Transfer_FinderProcess>& theProcess);

  void AppendInList(const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& theList,
                    const quorvane::handle<AcisEnt_AcisObject>& theObject) const;
  void SetTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theObject);
  void SetTransferResult(const quorvane::handle<Standard_Transient>& theGeometry,
                         const quorvane::handle<AcisEnt_AcisObject>& theObject);

  //! Adds an entity that the model writes after the bodies.
  void Append(const quorvane::handle<AcisEnt_AcisObject>& theEntity) { AppendInList(myEntities, theEntity); }
  const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& Roots() const { return myRoots; }
  const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& Entities() const { return myEntities; }

  const quorvane::handle<Transfer_FinderProcess>& FinderProcess() const { return myFinder; }
  void SetFinderProcess(const quorvane::handle<Transfer_FinderProcess>& theFinder) { myFinder = theFinder; }

  //! The shapes of the last Shape call that gave no ACIS entity, or whose
  //! translation the kernel stopped, each with what went wrong.
  const std::vector<std::pair<TopoDS_Shape, TCollection_AsciiString>>& Fails() const { return myFails; }

  // Topology.
  quorvane::handle<AcisEnt_AcisObject> Solid(const TopoDS_Solid& theSolid);
  quorvane::handle<AcisEnt_AcisObject> Shell(const TopoDS_Shell& theShell);
  quorvane::handle<AcisEnt_AcisObject> Face(const TopoDS_Face& theFace);
  quorvane::handle<AcisEnt_AcisObject> ShellToLump(const quorvane::handle<AcisTop_Shell>& theShell);
  quorvane::handle<AcisEnt_AcisObject> FaceToLump(const quorvane::handle<AcisTop_Face>& theFace);
  quorvane::handle<AcisEnt_AcisObject> Vertex(const TopoDS_Vertex& theVertex);
  quorvane::handle<AcisEnt_AcisObject> VertexToWire(const quorvane::handle<AcisTop_Vertex>& theVertex);
  quorvane::handle<AcisEnt_AcisObject> EdgeToWire(const TopoDS_Edge& theEdge);
  quorvane::handle<AcisEnt_AcisObject> UnpurifiedWire(const TopoDS_Wire& theWire);
  quorvane::handle<AcisEnt_AcisObject> Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                            const quorvane::handle<AcisGeom_Surface>& theSurface);
  static bool IsWireClosed(const TopoDS_Wire& theWire);
  int AddItemOfMapShape(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theEntity);
  quorvane::handle<AcisEnt_AcisObject> Edge(const TopoDS_Edge& theEdge);
  quorvane::handle<AcisEnt_AcisObject> CoEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                              const quorvane::handle<AcisGeom_Surface>& theSurface);
  bool HasTranslated(const TopoDS_Shape& theShape, quorvane::handle<AcisEnt_AcisObject>& theEntity) const;
  bool HasTranslated(const quorvane::handle<Standard_Transient>& theObject,
                     quorvane::handle<AcisEnt_AcisObject>& theEntity) const;
  void UpdateIntCurves();
  void UpdateCoEdges();
  void AnalyzeWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                   const quorvane::handle<AcisGeom_Surface>& theSurface, ShapeList& theFirstWires,
                   ShapeList& theSecondWires, bool& theFirstPole, bool& theSecondPole);
  static void SewEdges(ShapeList& theEdges, ShapeList& theWires, const VertexMap& theReplacements);

  // Geometry.
  quorvane::handle<AcisGeom_Curve> Curve(const quorvane::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                         double& theTolerance, bool theRecord);
  quorvane::handle<AcisGeom_Surface> Surface(const quorvane::handle<Geom_Surface>& theSurface, double theUFirst,
                                             double theULast, double theVFirst, double theVLast, bool theRecord);
  quorvane::handle<AcisGeom_Pcurve> Curve2d(const quorvane::handle<Geom2d_Curve>& theCurve, double theFirst,
                                            double theLast, const quorvane::handle<AcisGeom_Surface>& theSurface,
                                            int theClosure, bool theRecord);
  quorvane::handle<AcisGeom_APoint> Pnt(const gp_Pnt& thePoint);
  bool AddItemOfMapGeom(const quorvane::handle<Standard_Transient>& theGeometry,
                        const quorvane::handle<AcisEnt_AcisObject>& theEntity);
  static quorvane::handle<AcisOther_Bs3CurveDef> Bs3CurveDef(const quorvane::handle<Geom_BSplineCurve>& theCurve);
  static quorvane::handle<AcisOther_Bs2CurveDef> Bs2CurveDef(const quorvane::handle<Geom2d_BSplineCurve>& theCurve,
                                                             int theClosure);
  static quorvane::handle<AcisOther_Bs3SurfDef> Bs3SurfDef(const quorvane::handle<Geom_BSplineSurface>& theSurface);

private:
  //! Dispatches one shape of the body; false when it gave nothing.
  void translateInto(const TopoDS_Shape& theShape, const quorvane::handle<AcisEnt_AcisObject>& theBody);
  //! Records a shape that gave nothing, or that the kernel stopped.
  void addFail(const TopoDS_Shape& theShape, const char* theMessage);
  void resetShapeMap();
  void resetGeometryMap();
  quorvane::handle<AcisGeom_Curve> bsplineCurve(const quorvane::handle<Geom_BSplineCurve>& theCurve);
  quorvane::handle<AcisGeom_Surface> bsplineSurface(const quorvane::handle<Geom_BSplineSurface>& theSurface);
  quorvane::handle<AcisGeom_Surface> analyticSurface(const quorvane::handle<Geom_Surface>& theSurface);

  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myRoots;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myEntities;
  ShapeMap myShapeMap;
  int myShapeMapStep = 100;
  GeometryMap myGeometryMap;
  int myGeometryMapStep = 100;
  GeometryMap myIntCurveEdges;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myVertices;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myEdges;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myCoEdges;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myLoops;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myFaces;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myShells;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myLumps;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myWires;
  quorvane::handle<Transfer_FinderProcess> myFinder;
  std::vector<std::pair<TopoDS_Shape, TCollection_AsciiString>> myFails;
};

#endif
