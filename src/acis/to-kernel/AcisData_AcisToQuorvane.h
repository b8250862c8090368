#ifndef AcisData_AcisToQuorvane_HeaderFile
#define AcisData_AcisToQuorvane_HeaderFile

#include <AcisData_QuorvaneToObj.h>
#include <AcisGeom_Records.h>

#include <BRep_Builder.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Map.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class AcisEnt_AcisObject;
class AcisGeom_APoint;
class AcisGeom_Surface;
class AcisGeom_Transform;
class AcisTop_Body;
class AcisTop_CoEdge;
class AcisTop_Edge;
class AcisTop_Face;
class AcisTop_Loop;
class AcisTop_Lump;
class AcisTop_Shell;
class AcisTop_SubShell;
class AcisTop_TopObj;
class AcisTop_Vertex;
class AcisTop_Wire;
class Geom_Surface;
class Geom2d_Curve;
class TopoDS_Edge;
class TopoDS_Face;

//! Turns one top object of an ACIS entity graph (body, lump, shell, face,
//! loop, coedge, edge or vertex) into a kernel shape, binds in its transfer
//! process what each topological entity became (down to edges), and runs
//! the kernel's shape processing on the result.
class AcisData_AcisToQuorvane : public AcisData_QuorvaneToObj
{
public:
  AcisData_AcisToQuorvane();

  //! Forgets the previous transfer: vertices, translated geometry, scale,
  //! a new private process.
  void Init();

  //! Translates theTop into Shape(); IsDone tells whether there is one.
  void SetAcisShape(const quorvane::handle<AcisTop_TopObj>& theTop);

  bool IsDone() const { return myIsDone; }
  const TopoDS_Shape& Shape() const { return myResult; }

  double LengthScale() const { return myScale; }
  void SetLengthScale(double theScale) { myScale = theScale; }
  //! The version the records were read at, which fixes the fields of geometry records.
  int Version() const { return myVersion; }
  void SetVersion(int theVersion) { myVersion = theVersion; }
  //! The distance below which the file holds points equal (its header's
  //! resolution), in model units.
  double Resolution() const { return myResolution; }
  void SetResolution(double theResolution) { myResolution = theResolution; }
  const quorvane::handle<Transfer_TransientProcess>& TransientProcess() const { return myProcess; }
  void SetTransientProcess(const quorvane::handle<Transfer_TransientProcess>& theProcess) { myProcess = theProcess; }

  //! The point scaled by the length scale.
  gp_Pnt Point(const quorvane::handle<AcisGeom_APoint>& thePoint) const;
  //! The transform's matrix and scaled translation into theTrsf (left as
  //! given for the identity); false for a transform that was not read.
  //! Raises the kernel's construction error for a singular matrix.
  static bool GTransform(const quorvane::handle<AcisGeom_Transform>& theTransform, gp_GTrsf& theTrsf, double theScale);
  //! The same as a rigid motion with the transform's scaling factor; raises
  //! the kernel's construction error for a matrix that is not a rotation.
  static bool Transform(const quorvane::handle<AcisGeom_Transform>& theTransform, gp_Trsf& theTrsf, double theScale);
  //! The scaling factor of a transform; 1 when it cannot be read.
  //! The theIndex-th coedge (from 1) of theEdge along its partner chain;
  //! null past its end.
  static quorvane::handle<AcisTop_CoEdge> CoEdgeOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge, int theIndex);
  //! The face of that coedge's loop; null for a coedge of a wire.
  static quorvane::handle<AcisTop_Face> FaceOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge, int theIndex);
  //! The surface of that face.
  static quorvane::handle<AcisGeom_Surface> SurfaceOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge, int theIndex);
  //! Stores theTolerance as the fit tolerance of an intcurve's subtype or
  //! of a pcurve's own curve; other entities keep none.
  static void SetTolerance(const quorvane::handle<AcisEnt_AcisObject>& theEntity, double theTolerance);
  static double TransformScale(const quorvane::handle<AcisGeom_Transform>& theTransform);

  //! Elements a pattern may have: more give the fail "Cannot determine
  //! dimension of the pattern".
  static constexpr double THE_MAX_PATTERN_ELEMENTS = 100000.0;

  //! Whether the pattern step of an entity carrying thePattern expands it:
  //! when no pattern was met yet, or the step before met another or none.
  bool HasPattern(const quorvane::handle<AcisGeom_APattern>& thePattern);
  //! theShape moved to every element thePattern keeps: the shape itself
  //! for none, the one copy, or a compound of the copies in the order of
  //! the parameters (the first outermost); the element at the lower limits
  //! stays in place. Limits that do not evaluate or give more than
  //! THE_MAX_PATTERN_ELEMENTS elements leave theShape with a fail.
  TopoDS_Shape ApplyPattern(const TopoDS_Shape& theShape, const quorvane::handle<AcisGeom_APattern>& thePattern);

  TopoDS_Shape Body(const quorvane::handle<AcisTop_Body>& theBody);
  TopoDS_Shape Lump(const quorvane::handle<AcisTop_Lump>& theLump);
  TopoDS_Shape Shell(const quorvane::handle<AcisTop_Shell>& theShell);
  TopoDS_Shape Wire(const quorvane::handle<AcisTop_Wire>& theWire);
  TopoDS_Shape Face(const quorvane::handle<AcisTop_Face>& theFace);
  TopoDS_Shape Loop(const quorvane::handle<AcisTop_Loop>& theLoop, const quorvane::handle<Geom_Surface>& theSurface);
  TopoDS_Shape CoEdge(const quorvane::handle<AcisTop_CoEdge>& theCoEdge, const quorvane::handle<Geom_Surface>& theSurface);
  TopoDS_Shape Edge(const quorvane::handle<AcisTop_Edge>& theEdge);
  TopoDS_Shape Vertex(const quorvane::handle<AcisTop_Vertex>& theVertex);

private:
  //! Puts the file's parameter curve of theCoEdge on theFace (bare, on the
  //! kernel surface of theSurface) as theEdge's curve there; false, with a
  //! warning where the curve was made but does not fit the edge, when the
  //! edge has none from the file.
  bool filePCurve(const quorvane::handle<AcisTop_CoEdge>& theCoEdge, const quorvane::handle<AcisGeom_Surface>& theSurface,
                  const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
  //! Whether theCurve on theFace between theFirst and theLast runs along
  //! theEdge's 3D curve.
  bool followsEdge(const quorvane::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                   const TopoDS_Face& theFace, const TopoDS_Edge& theEdge) const;

  void subShell(const quorvane::handle<AcisTop_SubShell>& theSubShell, NCollection_Sequence<TopoDS_Shape>& theItems,
                int theDepth);
  void bind(const quorvane::handle<AcisEnt_AcisObject>& theEntity, const TopoDS_Shape& theShape);
  bool hasTranslated(const quorvane::handle<AcisEnt_AcisObject>& theEntity, TopoDS_Shape& theShape) const;
  quorvane::handle<Geom_Surface> surface(const quorvane::handle<AcisGeom_Surface>& theSurface);
  void addFail(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const;
  void addWarning(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const;

private:
  bool myIsDone = false;
  BRep_Builder myBuilder;
  TopoDS_Shape myResult;
  NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, TopoDS_Shape> myVertices;
  quorvane::handle<Transfer_MapContainer> myMap;
  double myScale = 1.0;
  int myVersion = 700;
  double myResolution = 1e-7;
  quorvane::handle<Transfer_TransientProcess> myProcess;
  //! The subshells being translated, outermost first.
  NCollection_Map<quorvane::handle<Standard_Transient>> mySubShellPath;
  bool myIsPatternMet = false;
  quorvane::handle<AcisGeom_APattern> myCurrentPattern;
};

#endif
