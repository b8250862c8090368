#ifndef BRepToIGES_Translator_HeaderFile
#define BRepToIGES_Translator_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <Geom_BSplineSurface.hxx>

#include <vector>

class Geom_Curve;
class Geom2d_Curve;
class Geom2d_BSplineCurve;
class TopoDS_Edge;
class TopoDS_Face;
class TopoDS_Wire;

//! Translates kernel shapes into entities of an IGES model: with B-Rep mode
//! 0 each face a 144 on its surface with 142 boundaries, with mode 1 solids
//! and shells as 186 with 502-514; free curves as 100, 110 or 126, vertices
//! as 116. A face holding only a triangulation is written as its facets:
//! in mode 0 a group of trimmed planes, in mode 1 faces of its shell
//! sharing their edges. Faces with neither are skipped and counted.
class BRepToIGES_Translator
{
public:
  //! Settings from "write.iges.brep.mode", "write.iges.unit",
  //! "write.precision.*" and "write.surfacecurve.mode".
  explicit BRepToIGES_Translator(const quorvane::handle<IGESData_IGESModel>& theModel);

  //! Adds the entities of theShape to the model; the directory number of the
  //! entity that stands for it, 0 when nothing was written.
  Standard_Integer TransferShape(const TopoDS_Shape& theShape);
  //! The faces skipped so far because they had no surface and no triangle
  //! that makes a facet.
  Standard_Integer NbSkippedTriangulations() const { return mySkipped; }
  //! The faces round a period without a seam (their parameter curves do
  //! not close) to which no seam could be added: written as they are, they
  //! read back without an inside.
  Standard_Integer NbFacesWithoutSeam() const { return myNbWithoutSeam; }

  //! The directory number of the entity written for theShape (a face, edge,
  //! vertex, shell, solid or compound met by TransferShape, whatever its
  //! orientation); 0 when none was.
  Standard_Integer DirNumberOf(const TopoDS_Shape& theShape) const;
  //! The warning telling that theCount faces were skipped for having no surface.
  static TCollection_AsciiString SkippedMessage(const Standard_Integer theCount);
  //! The warning telling that theCount faces were written without the seam
  //! they lack (see NbFacesWithoutSeam).
  static TCollection_AsciiString NoSeamMessage(const Standard_Integer theCount);
  //! The faces left out so far because their surface could not be written.
  Standard_Integer NbUnwrittenFaces() const { return myNbUnwritten; }
  //! The failure telling that theCount faces were left out (see NbUnwrittenFaces).
  static TCollection_AsciiString UnwrittenMessage(const Standard_Integer theCount);
  //! Asked between faces: when its user breaks, the transfer stops at once
  //! and nothing more is written.
  void SetProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress) { myProgress = theProgress; }
  Standard_Boolean IsAborted() const { return myIsAborted; }
  //! The factor taking working lengths to the file's unit.
  Standard_Real Scale() const { return myScale; }
  //! Adds a new entity of theType and theForm with the given status digits;
  //! its directory number.
  Standard_Integer AddEntity(const Standard_Integer theType, const Standard_Integer theForm,
                             const Standard_Integer theSubordinate, const Standard_Integer theUse);
  //! Adds a transformation matrix (124) placing by theTrsf (rotation and
  //! translation, the translation scaled to the file's unit); 0 for the identity.
  Standard_Integer AddTransformation(const gp_Trsf& theTrsf);

private:
  struct Map2d { Standard_Real UA = 1.0, UB = 0.0, VA = 1.0, VB = 0.0; };
  //! The written surface of a face and how its parameters follow the face's:
  //! through Map (affine), or, when Spline is set, through the point in
  //! space (the spline's parameters are found for each point of Original).
  struct FaceSurface
  {
    Standard_Integer Dir = 0;
    Standard_Boolean HasParams = Standard_False;
    Map2d Map;
    quorvane::handle<Geom_Surface> Original;
    quorvane::handle<Geom_BSplineSurface> Spline;
    Standard_Real Box[4] = { 0.0, 0.0, 0.0, 0.0 }; //!< the face's parameter box
    Standard_Boolean IsUReversed = Standard_False;
    //! The written surface faces the other way than the face's surface.
    Standard_Boolean IsReversed = Standard_False;
  };

  Standard_Integer transferShape(const TopoDS_Shape& theShape, const Standard_Integer theDepth);
  Standard_Integer group(const std::vector<Standard_Integer>& theMembers, const TopoDS_Shape& theShape);
  Standard_Integer trimmedFace(const TopoDS_Face& theFace);
  //! Appends to theMembers the trimmed planes of the facets of a face
  //! holding only a triangulation; counts the face skipped when none is.
  void addFacets(const TopoDS_Face& theFace, std::vector<Standard_Integer>& theMembers);
  Standard_Integer boundary(const TopoDS_Face& theFace, const TopoDS_Wire& theWire, const FaceSurface& theSurface,
                            const Standard_Boolean theToReverse);
  Standard_Integer solidOrShell(const TopoDS_Shape& theShape);
  Standard_Integer shell(const TopoDS_Shape& theShell);
  Standard_Integer brepFace(const TopoDS_Face& theFace);
  //! The analytic surface entity (190-198) of theFace's surface; with
  //! theToReverse, facing the other way where the form allows (see
  //! FaceSurface::IsReversed). Dir 0 when the surface has no such form.
  FaceSurface analyticSurface(const TopoDS_Face& theFace, const Standard_Boolean theToReverse);
  FaceSurface splineSurface(const TopoDS_Face& theFace, const Standard_Boolean theToReverse);
  Standard_Integer splineSurfaceEntity(const Geom_BSplineSurface& theSurface);
  Standard_Integer edgeCurve(const TopoDS_Edge& theEdge, const Standard_Boolean theToReverse);
  Standard_Integer curve3d(const quorvane::handle<Geom_Curve>& theCurve, Standard_Real theFirst, Standard_Real theLast,
                           const Standard_Boolean theToReverse);
  Standard_Integer curve2d(const quorvane::handle<Geom2d_Curve>& theCurve, const Standard_Real theFirst,
                           const Standard_Real theLast, const Standard_Boolean theToReverse,
                           const FaceSurface& theSurface);
  //! theCurve (parameters of the face's surface) in the parameters of
  //! theSurface's spline, as a polyline; null when a point is not found.
  quorvane::handle<Geom2d_BSplineCurve> mappedCurve(const Geom2d_Curve& theCurve, const Standard_Real theFirst,
                                                    const Standard_Real theLast, const FaceSurface& theSurface);
  //! A 126 of theSpline's knots and weights with thePoles (already in
  //! file units or mapped parameters).
  template <class Spline>
  Standard_Integer splineCurve(const Spline& theSpline, const std::vector<gp_XYZ>& thePoles,
                               const Standard_Boolean theIsParametric);
  Standard_Integer pointEntity(const gp_Pnt& thePoint, const Standard_Integer theSubordinate);
  Standard_Integer directionEntity(const gp_Dir& theDir);
  //! An entity listing theMembers after their count (a 102 or a 402);
  //! the member itself when there is one, 0 when none.
  Standard_Integer listEntity(const Standard_Integer theType, const Standard_Integer theForm,
                              const std::vector<Standard_Integer>& theMembers, const Standard_Integer theSubordinate,
                              const Standard_Integer theUse);
  Standard_Integer composite(const std::vector<Standard_Integer>& theCurves, const Standard_Integer theUse);
  void noteTolerance(const Standard_Real theTolerance);
  void notePoint(const gp_Pnt& thePoint);
  void updateGlobalSection();
  IGESData_IGESEntity& entity(const Standard_Integer theDir) const;

  Standard_Boolean toStop();
  //! theShape, or a copy of it where each face going round the u period of
  //! its surface without a seam has one added, so that its loops close in
  //! the parameters of the surface; theOriginals pairs the caller's shapes
  //! with those of the copy.
  TopoDS_Shape withSeams(const TopoDS_Shape& theShape,
                         std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>& theOriginals);

  quorvane::handle<IGESData_IGESModel> myModel;
  quorvane::handle<Message_ProgressIndicator> myProgress;
  Standard_Boolean myIsAborted = Standard_False;
  TopTools_DataMapOfShapeInteger myShapes;
  Standard_Integer mySkipped = 0;
  Standard_Integer myNbWithoutSeam = 0;
  Standard_Integer myNbUnwritten = 0;
  Standard_Integer myBRepMode = 0;
  Standard_Boolean myToWrite2d = Standard_True;
  Standard_Real myScale = 1.0;
  Standard_Real myLeastTol = 0.0;
  Standard_Real myGreatestTol = 0.0;
  Standard_Real mySumTol = 0.0;
  Standard_Integer myNbTol = 0;
  Standard_Real myMaxCoord = 0.0;
  // The edge and vertex lists (504, 502) of the solid or shell being written.
  TopTools_IndexedMapOfShape myEdges;
  TopTools_IndexedMapOfShape myVertices;
  Standard_Integer myEdgeList = 0;
  Standard_Integer myVertexList = 0;
};

#endif
