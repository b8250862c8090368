#ifndef PmiTagBoxes_HeaderFile
#define PmiTagBoxes_HeaderFile

#include <PmiController.h>
#include <TagPrs.h>

#include <NCollection_Sequence.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_NotesTool.hxx>

//! The tag boxes of a PMI controller (its myTags): one box per tagged
//! object, a line per balloon note attached to it. Run on the GUI thread
//! by the import finish handler, the tags tool and the restore command.
class PmiTagBoxes
{
public:
  //! Adds the tags of every object shown in theCtx (its balloon notes in
  //! theDoc, see TagBalloons) to their boxes, made when missing; true when
  //! any box exists afterwards. Boxes are neither emptied nor displayed.
  static bool ImportTags(PmiController& thePmi, const quorvane::handle<AIS_InteractiveContext>& theCtx,
                         const quorvane::handle<TDocStd_Document>& theDoc);
  //! The box of theOwner's object (made when missing: framed, facing the
  //! screen, at the centre of the object's box, or at the origin of its
  //! placement when it has no geometry, in the tag layer of theViewer, with
  //! the controller's text settings), with the balloons of theLabels added
  //! as lines; null for an owner without a document label. Not displayed here.
  static quorvane::handle<TagPrs> ComputeTag(PmiController& thePmi, const quorvane::handle<V3d_Viewer>& theViewer,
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
  //! The box of thePmi under theEntry; null when none.
  static quorvane::handle<TagPrs> FindTag(const PmiController& thePmi, const TCollection_AsciiString& theEntry);
};

#endif
