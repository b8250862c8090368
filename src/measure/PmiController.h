#ifndef PmiController_HeaderFile
#define PmiController_HeaderFile

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_Shape.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Sequence.hxx>
#include <Prs3d_Drawer.hxx>
#include <Quantity_NameOfColor.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

class CafShapeOwner;
class TagPrs;
class Tavrix_Annotation;
class Tavrix_Dimension;
class Tavrix_Info;
class Tavrix_Parameters;
class Tavrix_Presentation;
class ZelDocument;

//! The viewer-side owner of the document's PMI: the presentations by label
//! entry (dimensions, datums and tolerances, notes, tags), the tessellated
//! PMI shapes, the temporary measurements of the section command, which
//! kinds are shown, the note being edited, and the PMI look the options
//! change (two drawers, two shared parameter sets, the PMI and tag Z
//! layers). One per run, held by the application item; callers read and
//! write the members directly, under the item's lock.
//!
//! Every presentation imported from the document is named by its label's
//! entry (0:1:4:2), which is also its key.
class PmiController : public Standard_Transient
{
  QRV_DEFINE_RTTI(PmiController, Standard_Transient)
public:
  //! The invisible object through which PMI texts are dragged.
  class PmiDraggableProxy;

  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Dimension>> DimensionMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Annotation>> AnnotationMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Info>> NoteMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<TagPrs>> TagMap;
  typedef NCollection_IndexedMap<quorvane::handle<AIS_Shape>> ShapeSet;
  typedef NCollection_DataMap<TopoDS_Shape, quorvane::handle<AIS_InteractiveObject>, TopTools_ShapeMapHasher>
    AssociatedShapeMap;
  typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<AIS_Shape>> GraphicShapeMap;
  typedef NCollection_IndexedMap<quorvane::handle<AIS_InteractiveObject>> ObjectSet;

  //! Empty maps; the PMI drawer (arrows 30 long at 15 degrees, text 18 high
  //! in the PMI font, unfilled faces, ball points and solid lines 1 wide, all
  //! in myColorName), the highlight drawer (gold), the PMI parameters on the
  //! PMI drawer, the drag proxy, and the text parameters on a text drawer
  //! that shares the PMI drawer's arrow, shading, point and line aspects with
  //! an "Arial" text aspect of its own. Tags shown, the other kinds hidden;
  //! style values 0, so that the first application of each option takes
  //! effect; note border on; no Z layer yet.
  PmiController();
  ~PmiController() override;

public: //! @name Z layers
  //! The layer PMI is drawn in, depth-tested against the model; created on
  //! the first call (and made the PMI drawer's layer), the same id after.
  int DefinePmiZLayer(const quorvane::handle<V3d_Viewer>& theViewer);
  //! The layer tags are drawn in, over the model; created on the first call.
  int DefineTagZLayer(const quorvane::handle<V3d_Viewer>& theViewer);

public: //! @name updates after a style change
  //! Brings thePrs in line with the text mode (scalable or not): false for a
  //! null presentation or context, and when nothing changed and theToForce
  //! is off; otherwise true, recomputing it when theCtx displays it (and its
  //! selection when the text mode changed).
  bool UpdatePmi(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                 const quorvane::handle<Tavrix_Presentation>& thePrs, bool theToForce);
  //! Gives the notes of theNotes the border myHasNoteBorder asks for; true
  //! when any changed. Nothing is redisplayed; context and flag are unused.
  bool UpdateNotes(const quorvane::handle<AIS_InteractiveContext>& theCtx, const NoteMap& theNotes, bool theFlag);
  //! Ends the editing of myCurrentNote: a note whose text is still empty
  //! leaves the view and myNotes. myCurrentNote is empty afterwards, also
  //! when it named no note of myNotes.
  void DeselectCurrentNote(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                           const quorvane::handle<V3d_View>& theView);
  //! Displays the shapes of myGraphicShapes, highlighted in the context's colours.
  void DisplayPmiGraphicShape(const quorvane::handle<AIS_InteractiveContext>& theCtx);
  //! Empties the ten maps and myCurrentNote for a new document; flags,
  //! style values and Z layers stay.
  void Clear();

public: //! @name the document's PMI (worker thread, no lock)
  //! Rebuilds myDimensions from theDoc's dimension labels; dimensions between
  //! meshes are measured here, on the meshes, with angles seen from theView's
  //! camera. True when it holds any afterwards.
  bool ImportDimensions(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<V3d_View>& theView);
  //! The presentation of one dimension label, named by its entry; null when
  //! none can be made (a message names the entry where the reason is not
  //! plain from the document).
  quorvane::handle<Tavrix_Dimension> ParseDimension(const quorvane::handle<ZelDocument>& theDoc,
                                                    const quorvane::handle<V3d_View>& theView,
                                                    const TDF_Label& theLabel);
  //! Adds theDoc's notes other than balloons to myNotes (an entry already there keeps its note).
  void ImportNotes(const quorvane::handle<ZelDocument>& theDoc);
  //! Imports theDoc's datums and tolerances and copies them into myAnnotations,
  //! styled for selection; a picked tolerance frame highlights the shapes it
  //! applies to, and the datums of its frame with their shapes.
  void ImportTolerances(const quorvane::handle<ZelDocument>& theDoc);
  //! One shape object per tessellated presentation stored with theDoc's
  //! dimension, tolerance and datum objects, in the PMI layer (theZLayer)
  //! with the PMI drawer, into myDimensionShapes and myToleranceShapes
  //! (emptied first).
  void ImportTessellatedShapes(const quorvane::handle<ZelDocument>& theDoc, int theZLayer);

public: //! @name builders and styling
  //! The PMI look on thePrs: PMI layer, PMI parameters, the highlight
  //! drawer, its referenced shapes highlighted 4 wide and half transparent.
  void SetParameters(const quorvane::handle<Tavrix_Presentation>& thePrs);
  //! The same with the text parameters, for a note or tag.
  void SetTextParameters(const quorvane::handle<Tavrix_Info>& theInfo);
  //! Moves the text of thePrs out of what theView shows, half way between
  //! the view direction and screen up, within its plane; false when it is
  //! not valid, already outside, or cannot be moved out.
  bool PlaceText(const quorvane::handle<V3d_View>& theView, const quorvane::handle<Tavrix_Presentation>& thePrs);
  //! A linear dimension of the distance between two shapes measured in
  //! thePlane; null when they cannot be measured.
  quorvane::handle<Tavrix_Presentation> ComputeDistanceDimension(const quorvane::handle<V3d_View>& theView,
                                                                 const gp_Ax2& thePlane, const TopoDS_Shape& theShape1,
                                                                 const TopoDS_Shape& theShape2, bool theToPlaceText);
  //! A linear dimension between two given points; the shapes are not used.
  quorvane::handle<Tavrix_Presentation> ComputeDistanceDimension(const quorvane::handle<V3d_View>& theView,
                                                                 const gp_Ax2& thePlane, const gp_Pnt& thePoint1,
                                                                 const TopoDS_Shape& theShape1, const gp_Pnt& thePoint2,
                                                                 const TopoDS_Shape& theShape2, bool theToPlaceText);
  //! Radius dimensions are not built here: always null.
  quorvane::handle<Tavrix_Presentation> ComputeRadiusDimension(const quorvane::handle<V3d_View>& theView,
                                                               const gp_Ax2& thePlane, const TopoDS_Shape& theShape);
  //! A note with theText, its leader from theAnchor, its text at theTextPoint.
  quorvane::handle<Tavrix_Presentation> ComputeAnnotation(const quorvane::handle<V3d_View>& theView,
                                                          const TCollection_AsciiString& theText,
                                                          const gp_Ax2& thePlane, const gp_Pnt& theAnchor,
                                                          const gp_Pnt& theTextPoint);
  //! Removes the temporary presentations and objects from theCtx and forgets them.
  void ClearTemporaryMeasurements(const quorvane::handle<AIS_InteractiveContext>& theCtx);

public: //! @name style setters of the options
  //! Each returns false and changes nothing for a value equal to the stored
  //! one (reals within 1e-7); otherwise stores it, changes the shared
  //! settings and updates each affected presentation once; true when any
  //! presentation was updated.

  //! Scale from the document's length unit to the displayed one (dimensions, annotations, temporary).
  bool SetLengthScaleFactor(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theFactor);
  //! Text as glyph geometry (dimensions, annotations, notes, temporary).
  bool SetPmiScalableText(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theIsScalable);
  //! Text height of both parameter sets (dimensions, annotations, notes, tags, temporary).
  bool SetPmiTextHeight(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theHeight);
  //! Arrow length, shared by notes and tags (dimensions, annotations, temporary recomputed).
  bool SetPmiArrowLength(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theLength);
  //! Line width of the tessellated shapes; true when there is any. A width
  //! of 0 or less raises Standard_OutOfRange "Bad value for EdgeLineWidth"
  //! before anything is stored.
  bool SetPmiTessLineWidth(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theWidth);
  //! Border of the notes; true when a note changed.
  bool SetPmiNoteBorder(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theHasBorder);

  //! The length scale factor of the PMI parameters.
  double LengthScaleFactor() const;
  //! The drawer of the text parameters (notes and tags).
  const quorvane::handle<Prs3d_Drawer>& TextDrawer() const;
  //! Sets myColorName on the PMI drawer's aspects and the text drawer's text.
  void ApplyColor();

public:
  DimensionMap myDimensions;                       //!< dimension presentations by label entry
  AnnotationMap myAnnotations;                     //!< datum and geometric tolerance presentations by label entry
  NoteMap myNotes;                                 //!< note presentations (not balloons) by label entry
  TagMap myTags;                                   //!< tag presentations by the entry of the tagged object's label
  ShapeSet myDimensionShapes;                      //!< tessellated dimensions
  ShapeSet myToleranceShapes;                      //!< tessellated tolerances and datums
  AssociatedShapeMap myAssociatedShapes;           //!< objects showing the shapes a PMI refers to
  GraphicShapeMap myGraphicShapes;                 //!< graphic PMI shapes by label entry
  ObjectSet myTempPresentations;                   //!< dimensions and annotations of the section command
  ObjectSet myTempObjects;                         //!< section shapes of the section command
  quorvane::handle<Prs3d_Drawer> myPmiDrawer;       //!< aspects of every PMI presentation
  quorvane::handle<Prs3d_Drawer> myHighlightDrawer; //!< highlight of every styled presentation
  quorvane::handle<Tavrix_Parameters> myPmiParameters;  //!< shared settings of dimensions and annotations
  quorvane::handle<Tavrix_Parameters> myTextParameters; //!< shared settings of notes and tags
  quorvane::handle<PmiDraggableProxy> myDragProxy;
  Quantity_NameOfColor myColorName = Quantity_NOC_WHITE; //!< colour of all PMI aspects
  bool myShowDimensions = false;
  bool myShowTolerances = false;
  bool myShowTessellated = false;
  bool myShowSections = false;
  bool myShowTags = true;
  TCollection_AsciiString myCurrentNote; //!< entry of the note being edited; empty or a key of myNotes
  bool myShowNotes = false;
  bool myIsNoteMode = false; //!< the note tool is the active tool
  gp_Pnt myNotePoint;        //!< where a new note is placed
  int myPmiZLayer = -1;
  int myTagZLayer = -1;
  double myTextHeight = 0.0;    //!< last text height applied by the options
  double myArrowLength = 0.0;   //!< last arrow length applied by the options
  double myTessLineWidth = 0.0; //!< last line width of tessellated PMI applied by the options
  bool myIsScalableText = false;
  bool myHasNoteBorder = true;

private:
  //! UpdatePmi (forced) over every presentation; true when any returned true.
  template <class TheMap> bool updateMap(const quorvane::handle<AIS_InteractiveContext>& theCtx, const TheMap& theMap);
  bool updateTemporary(const quorvane::handle<AIS_InteractiveContext>& theCtx);
  //! Highlight drawer, referenced shapes highlighted in mode 1, 4 wide, faces half transparent.
  void styleSelection(const quorvane::handle<Tavrix_Presentation>& thePrs) const;
  //! Each tolerance of myAnnotations holds the owners of the datum presentations its frame names
  //! (a datum and its targets share a name), each under the kind its datum's shapes have, and
  //! highlights its datum kinds with itself.
  void bindDatums(const quorvane::handle<ZelDocument>& theDoc);
};

#endif
