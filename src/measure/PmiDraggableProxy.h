#ifndef PmiDraggableProxy_HeaderFile
#define PmiDraggableProxy_HeaderFile

#include <PmiController.h>
#include <VelkDraggablePresentation.h>

#include <Tavrix_Presentation.h>
#include <TDocStd_Document.hxx>
#include <gp_Pnt.hxx>

//! Moves the text of a PMI presentation with the mouse: the item makes the
//! proxy the dragged object and points it at the presentation under the
//! mouse. The text follows the mouse in the plane facing the screen through
//! where it started; at the end of the drag the position of a dimension,
//! datum or tolerance is written into its object in the document. The
//! proxy draws nothing and offers nothing to pick.
class PmiController::PmiDraggableProxy : public AIS_InteractiveObject, public VelkDraggablePresentation
{
public:
  PmiDraggableProxy() : AIS_InteractiveObject(PrsMgr_TOP_AllView) {}

  //! Nothing while no presentation is dragged. For another dragged object,
  //! or an abort, the presentation is let go. Start takes the text position
  //! (the one stored in the document when it is set), start and update put
  //! the text there moved by the mouse's way from theFrom to theTo, stop
  //! stores it (saveDragPoint) and lets the presentation go.
  void DragObject(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<VelkContext>& theCtx,
                  const quorvane::handle<V3d_View>& theView, const quorvane::handle<AIS_InteractiveObject>& theDragged,
                  const NCollection_Vec2<int>& theFrom, const NCollection_Vec2<int>& theTo,
                  AIS_DragAction theAction) override;

  //! Writes the text position of thePrs into the dimension, datum or
  //! tolerance object of the label its name gives, marking it set; anything
  //! else (notes, tags, unnamed presentations, names of no label) writes nothing.
  static void saveDragPoint(const quorvane::handle<Tavrix_Presentation>& thePrs,
                            const quorvane::handle<TDocStd_Document>& theDoc);

public:
  quorvane::handle<Tavrix_Presentation> myPresentation; //!< the presentation dragged; null when none
  gp_Pnt myStartPoint;                                  //!< its text position when the drag started

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
               const Standard_Integer) override
  {
  }
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
};

#endif
