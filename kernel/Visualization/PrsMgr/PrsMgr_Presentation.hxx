#ifndef PrsMgr_Presentation_HeaderFile
#define PrsMgr_Presentation_HeaderFile

#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>

class PrsMgr_PresentableObject;
class PrsMgr_PresentationManager;

//! The structure of one display mode of a presentable object in one
//! presentation manager. Highlighting displays it if needed and restores
//! its previous state (erased, hidden or shown) when unhighlighted.
class PrsMgr_Presentation : public Graphic3d_Structure
{
  QRV_DEFINE_RTTI(PrsMgr_Presentation, Graphic3d_Structure)
public:
  ~PrsMgr_Presentation() override;

  //! The display mode this presentation draws.
  Standard_Integer Mode() const { return myMode; }

  //! True when the object asked for it to be computed again.
  Standard_Boolean MustBeUpdated() const { return myMustBeUpdated; }
  void SetUpdateStatus(Standard_Boolean theUpdateStatus) { myMustBeUpdated = theUpdateStatus; }

  PrsMgr_PresentableObject* PresentableObject() const { return myPresentableObject; }
  PrsMgr_PresentationManager* PresentationManager() const { return myPresentationManager; }

  //! Shows the presentation (making it visible if it was hidden).
  void Display() override;
  void Erase() override;

  //! Highlights with the style, displaying the presentation for it when needed.
  virtual void Highlight(const quorvane::handle<Prs3d_Drawer>& theStyle);
  //! Removes the highlight and restores the state before highlighting.
  virtual void Unhighlight();

  //! Computes the presentation again from its object.
  void Update();

  //! Detaches the presentation from its object (called when the object goes away).
  void Forget() { myPresentableObject = nullptr; }

private:
  friend class PrsMgr_PresentationManager;
  PrsMgr_Presentation(const quorvane::handle<Graphic3d_StructureManager>& theStructManager,
                      PrsMgr_PresentationManager* thePrsMgr,
                      PrsMgr_PresentableObject* thePrsObject,
                      Standard_Integer theMode);

  enum State : int
  {
    State_Empty,   //!< not displayed
    State_Hidden,  //!< displayed but not visible
    State_Visible  //!< displayed and visible
  };

  State state() const;
  void display(Standard_Boolean theIsHighlight);

private:
  PrsMgr_PresentationManager* myPresentationManager; //!< not counted: the manager outlives what it displays
  PrsMgr_PresentableObject* myPresentableObject;     //!< not counted: the object owns its presentations
  State myBeforeHighlightState;
  Standard_Integer myMode;
  Standard_Boolean myMustBeUpdated;
};

typedef NCollection_Sequence<quorvane::handle<PrsMgr_Presentation>> PrsMgr_Presentations;

#endif
