#include <PrsMgr_Presentation.hxx>

#include <PrsMgr_PresentableObject.hxx>
#include <PrsMgr_PresentationManager.hxx>

PrsMgr_Presentation::PrsMgr_Presentation(const quorvane::handle<Graphic3d_StructureManager>& theStructManager,
                                         PrsMgr_PresentationManager* thePrsMgr,
                                         PrsMgr_PresentableObject* thePrsObject,
                                         Standard_Integer theMode)
: Graphic3d_Structure(theStructManager),
  myPresentationManager(thePrsMgr),
  myPresentableObject(thePrsObject),
  myBeforeHighlightState(State_Empty),
  myMode(theMode),
  myMustBeUpdated(Standard_False)
{
  if (thePrsObject == nullptr)
    return;
  SetInfiniteState(thePrsObject->IsInfinite());
  SetMutable(thePrsObject->IsMutable());
}

PrsMgr_Presentation::~PrsMgr_Presentation()
{
  Remove();
}

PrsMgr_Presentation::State PrsMgr_Presentation::state() const
{
  if (!Graphic3d_Structure::IsDisplayed())
    return State_Empty;
  return Graphic3d_Structure::IsVisible() ? State_Visible : State_Hidden;
}

void PrsMgr_Presentation::display(Standard_Boolean theIsHighlight)
{
  if (!Graphic3d_Structure::IsDisplayed())
  {
    SetIsForHighlight(theIsHighlight);
    Graphic3d_Structure::Display();
  }
  else if (!Graphic3d_Structure::IsVisible())
  {
    SetVisible(Standard_True);
  }
}

void PrsMgr_Presentation::Display()
{
  display(Standard_False);
  myBeforeHighlightState = State_Visible;
}

void PrsMgr_Presentation::Erase()
{
  if (IsDeleted())
    return;
  Graphic3d_Structure::UnHighlight();
  Graphic3d_Structure::Erase();
  myBeforeHighlightState = State_Empty;
}

void PrsMgr_Presentation::Highlight(const quorvane::handle<Prs3d_Drawer>& theStyle)
{
  if (!IsHighlighted())
    myBeforeHighlightState = state();
  display(Standard_True);
  Graphic3d_Structure::Highlight(theStyle);
}

void PrsMgr_Presentation::Unhighlight()
{
  Graphic3d_Structure::UnHighlight();
  switch (myBeforeHighlightState)
  {
    case State_Visible:
      SetIsForHighlight(Standard_False);
      return;
    case State_Hidden:
      SetVisible(Standard_False);
      return;
    case State_Empty:
      Graphic3d_Structure::Erase();
      return;
  }
}

void PrsMgr_Presentation::Update()
{
  if (myPresentationManager != nullptr && myPresentableObject != nullptr)
    myPresentationManager->Update(myPresentableObject, myMode);
}
