#ifndef PrsMgr_PresentationManager_HeaderFile
#define PrsMgr_PresentationManager_HeaderFile

#include <Graphic3d_StructureManager.hxx>
#include <PrsMgr_PresentableObject.hxx>

class V3d_Viewer;

typedef NCollection_List<quorvane::handle<Prs3d_Presentation>> PrsMgr_ListOfPresentations;

//! Computes, shows, hides and highlights the presentations of presentable
//! objects in the views of one structure manager. Highlights drawn between
//! BeginImmediateDraw and EndImmediateDraw are temporary structures of the
//! immediate list, shown in the given layer over the scene until the next
//! ClearImmediateDraw; other highlights change the presentations themselves.
class PrsMgr_PresentationManager : public Standard_Transient
{
  QRV_DEFINE_RTTI(PrsMgr_PresentationManager, Standard_Transient)
public:
  explicit PrsMgr_PresentationManager(const quorvane::handle<Graphic3d_StructureManager>& theStructureManager);
  ~PrsMgr_PresentationManager() override;

  const quorvane::handle<Graphic3d_StructureManager>& StructureManager() const { return myStructureManager; }

  //! Shows the presentation of a mode, computing it when missing or out of date.
  void Display(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0);
  //! Hides the presentation of a mode.
  void Erase(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0);
  //! Hides and forgets the presentation of a mode (all modes for -1).
  virtual void Clear(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0);

  //! Shows or hides a displayed presentation without erasing it.
  void SetVisibility(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode,
                     Standard_Boolean theValue);

  //! Removes the highlight of every presentation of the object (and its children).
  void Unhighlight(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject);

  void SetDisplayPriority(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode,
                          Graphic3d_DisplayPriority theNewPrior) const;
  Graphic3d_DisplayPriority DisplayPriority(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                            Standard_Integer theMode) const;

  //! Moves the object (and its presentations of this manager) to a Z-layer.
  void SetZLayer(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Graphic3d_ZLayerId theLayerId);
  Graphic3d_ZLayerId GetZLayer(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject) const;

  Standard_Boolean IsDisplayed(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0) const;
  Standard_Boolean IsHighlighted(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0) const;

  //! Computes the presentation of a mode again.
  void Update(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0) const;

  // Immediate drawing -------------------------------------------------------

  //! Starts collecting temporary highlights; nested calls are counted.
  void BeginImmediateDraw();
  //! Takes the temporary highlights out of the views and forgets them.
  void ClearImmediateDraw();
  //! Adds a structure to the temporary highlights (only between Begin and End).
  void AddToImmediateList(const quorvane::handle<Prs3d_Presentation>& thePrs);
  //! Ends the outermost collecting and shows the temporary highlights in the views.
  void EndImmediateDraw(const quorvane::handle<V3d_Viewer>& theViewer);
  //! Shows the temporary highlights again in the views (after they were redrawn).
  void RedrawImmediate(const quorvane::handle<V3d_Viewer>& theViewer);
  Standard_Boolean IsImmediateModeOn() const { return myImmediateModeOn > 0; }
  //! The temporary highlights in order.
  const PrsMgr_ListOfPresentations& ImmediateList() const { return myImmediateList; }

  //! Highlights the presentation of a mode with the style: in immediate
  //! mode as a temporary copy in theImmediateStructLayerId, otherwise in
  //! place. theSelObj (when given) decides the view the presentation is restricted to.
  void Color(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
             const quorvane::handle<Prs3d_Drawer>& theStyle,
             Standard_Integer theMode = 0,
             const quorvane::handle<PrsMgr_PresentableObject>& theSelObj = quorvane::handle<PrsMgr_PresentableObject>(),
             Graphic3d_ZLayerId theImmediateStructLayerId = Graphic3d_ZLayerId_Topmost);

  Standard_Boolean HasPresentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0) const;

  //! The presentation of a mode; null when missing, unless theToCreate, which computes it.
  quorvane::handle<PrsMgr_Presentation> Presentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject,
                                                     Standard_Integer theMode = 0,
                                                     Standard_Boolean theToCreate = Standard_False,
                                                     const quorvane::handle<PrsMgr_PresentableObject>& theSelObj = quorvane::handle<PrsMgr_PresentableObject>()) const;

protected:
  //! Forgets a presentation; false when there was none.
  Standard_Boolean RemovePresentation(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, Standard_Integer theMode = 0);

private:
  void displayImmediate();

  //! Calls theFunc on each child of an object that passes its visual state on.
  template <class Func>
  static void forEachChild(const quorvane::handle<PrsMgr_PresentableObject>& thePrsObject, const Func& theFunc)
  {
    if (!thePrsObject->ToPropagateVisualState())
      return;
    for (PrsMgr_ListOfPresentableObjects::Iterator aChildIter(thePrsObject->Children()); aChildIter.More(); aChildIter.Next())
      theFunc(aChildIter.Value());
  }

protected:
  quorvane::handle<Graphic3d_StructureManager> myStructureManager;
  Standard_Integer myImmediateModeOn;
  PrsMgr_ListOfPresentations myImmediateList;
};

typedef PrsMgr_PresentationManager PrsMgr_PresentationManager3d;

#endif
