#ifndef PmiController_HeaderFile
#define PmiController_HeaderFile

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_Shape.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Prs3d_Drawer.hxx>
#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <Tavrix_Parameters.h>
#include <V3d_Viewer.hxx>

class CafShapeOwner;
class TagPrs;
class TDocStd_Document;
class XCAFDoc_NotesTool;

//! The viewer-side owner of the document's PMI presentations: the
//! presentations by label entry, the tessellated PMI shapes, the temporary
//! measurements of the section command, which kinds are shown, and the PMI
//! look the options change. One per run, held by the application item;
//! callers read and write the members directly, under the item's lock.
//!
//! Presentations are held as interactive objects: building them from the
//! document belongs to the PMI import.
class PmiController : public Standard_Transient
{
  QRV_DEFINE_RTTI(PmiController, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<AIS_InteractiveObject>> PrsByEntry;
  typedef NCollection_IndexedMap<quorvane::handle<AIS_Shape>> ShapeSet;
  typedef NCollection_IndexedMap<quorvane::handle<AIS_InteractiveObject>> ObjectSet;

  //! Empty maps; the PMI drawer (arrows 30 long at 15 degrees, text 18 high,
  //! unfilled faces, white lines 1 wide) and the text drawer sharing its
  //! arrow, shading and line aspects with a text aspect of its own; tags
  //! shown, the other kinds hidden; style values 0 so that the first
  //! application of each option takes effect; note border on.
  PmiController();

  //! Each returns false and changes nothing when the value equals the stored
  //! one (doubles within 1e-7); otherwise stores it, applies it to the
  //! drawers and updates the affected presentations in theCtx; true when any
  //! presentation was updated.

  //! Text height of both drawers; dimensions, annotations, notes, tags, temporary presentations.
  bool SetPmiTextHeight(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theHeight);
  //! Arrow length (shared with the text drawer); dimensions, annotations, temporary presentations.
  bool SetPmiArrowLength(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theLength);
  //! Line width of the tessellated shapes (the PMI drawer's wire aspect):
  //! their aspects are synchronised; true when there is any. A width of 0 or
  //! less raises Standard_OutOfRange "Bad value for EdgeLineWidth" before
  //! anything is stored.
  bool SetPmiTessLineWidth(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theWidth);
  //! Border of the notes; true when a displayed note was updated.
  bool SetPmiNoteBorder(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theHasBorder);
  //! Scale from the document's length unit to the displayed one; dimensions,
  //! annotations, temporary presentations.
  bool SetLengthScaleFactor(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theFactor);

  double LengthScaleFactor() const { return myLengthScaleFactor; }

  //! Brings one presentation up to date in theCtx: false for a null
  //! presentation or context; true otherwise, recomputing it when displayed.
  static bool UpdatePmi(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                        const quorvane::handle<AIS_InteractiveObject>& thePrs);


  // ---- tag boxes (PmiController_Tags.cpp) and the drag proxy (PmiDraggableProxy.h)

  //! The invisible object through which the item drags PMI texts.
  class PmiDraggableProxy;


  //! Adds the tags of every object shown in theCtx (its balloon notes in
  //! theDoc, see TagBalloons) to their boxes, made when missing; true when
  //! any box exists afterwards. Boxes are neither emptied nor displayed.
  bool ImportTags(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<TDocStd_Document>& theDoc);
  //! The box of theOwner's object (made when missing: framed, facing the
  //! screen, at the centre of the object's box, or at the origin of its
  //! placement when it has no geometry, in the tag layer of theViewer),
  //! with the balloons of theLabels added as lines; null for an owner
  //! without a document label. Not displayed here.
  quorvane::handle<TagPrs> ComputeTag(const quorvane::handle<V3d_Viewer>& theViewer,
                                      const quorvane::handle<CafShapeOwner>& theOwner,
                                      const NCollection_Sequence<TDF_Label>& theLabels);
  //! Adds the balloon of theLabel as a line of theTag (a line already there
  //! keeps its text; the tag is marked for update when it gained one). Other notes add nothing.
  static void ParseTag(const quorvane::handle<TagPrs>& theTag, const TDF_Label& theLabel);
  //! The balloons of theOwner's object in the notes tool's order: those on
  //! its node (the instance the tags tool tags), then those on its product.
  static NCollection_Sequence<TDF_Label> TagBalloons(const quorvane::handle<XCAFDoc_NotesTool>& theTool,
                                                     const quorvane::handle<CafShapeOwner>& theOwner);
  //! The key of theOwner's box in myTags: the entry of its node's label; empty without one.
  static TCollection_AsciiString TagEntry(const quorvane::handle<CafShapeOwner>& theOwner);
  //! The box under theEntry; null when none.
  quorvane::handle<TagPrs> FindTag(const TCollection_AsciiString& theEntry) const;

public:
  PrsByEntry myDimensions;       //!< dimension presentations by label entry
  PrsByEntry myAnnotations;      //!< datum and geometric tolerance presentations by label entry
  PrsByEntry myNotes;            //!< note presentations (not balloons) by label entry
  PrsByEntry myTags;             //!< tag presentations by the entry of the tagged object's label
  ShapeSet myDimensionShapes;    //!< tessellated dimensions
  ShapeSet myToleranceShapes;    //!< tessellated tolerances and datums
  ObjectSet myTempPresentations; //!< dimensions and annotations of the section command
  ObjectSet myTempObjects;       //!< section shapes of the section command

  quorvane::handle<Prs3d_Drawer> myPmiDrawer;
  quorvane::handle<Prs3d_Drawer> myTextDrawer;
  quorvane::handle<Tavrix_Parameters> myTextParameters = new Tavrix_Parameters(myTextDrawer, 72); // TEMP
  int DefineTagZLayer(const quorvane::handle<V3d_Viewer>&) { return 1; } // TEMP
  int DefinePmiZLayer(const quorvane::handle<V3d_Viewer>&) { return 2; } // TEMP
  TCollection_AsciiString myCurrentNote; // TEMP
  bool myIsNoteMode = false; // TEMP
  gp_Pnt myNotePoint; // TEMP
  void DeselectCurrentNote(const quorvane::handle<AIS_InteractiveContext>&, const quorvane::handle<V3d_View>&) {} // TEMP

  bool myShowDimensions = false;
  bool myShowTolerances = false;
  bool myShowTessellated = false;
  bool myShowSections = false;
  bool myShowTags = true;
  bool myShowNotes = false;

  double myTextHeight = 0.0;    //!< last text height applied by the options
  double myArrowLength = 0.0;   //!< last arrow length applied by the options
  double myTessLineWidth = 0.0; //!< last line width of tessellated PMI applied by the options
  bool myHasNoteBorder = true;

private:
  //! UpdatePmi over every presentation of theMap; true when any returned true.
  static bool updateAll(const quorvane::handle<AIS_InteractiveContext>& theCtx, const PrsByEntry& theMap);
  static bool updateAll(const quorvane::handle<AIS_InteractiveContext>& theCtx, const ObjectSet& theSet);

private:
  double myLengthScaleFactor = 1.0;
};

#endif
