#ifndef PmiDraggableProxy_HeaderFile
#define PmiDraggableProxy_HeaderFile

#include <PmiController.h>
#include <Tavrix_Presentation.h>

//! Takes the place of a dragged PMI presentation for the view's drag
//! machinery. It draws nothing and offers nothing to select.
class PmiController::PmiDraggableProxy : public AIS_InteractiveObject
{
public:
  PmiDraggableProxy() : AIS_InteractiveObject(PrsMgr_TOP_AllView) {}

  void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
               const Standard_Integer) override
  {
  }
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}

public:
  quorvane::handle<Tavrix_Presentation> myPresentation; //!< the presentation being dragged; null between drags
  gp_Pnt myStartPoint;                                  //!< its text position when the drag started
};

#endif
