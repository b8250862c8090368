#ifndef AIS_InteractiveObject_HeaderFile
#define AIS_InteractiveObject_HeaderFile

#include <AIS_KindOfInteractive.hxx>
#include <PrsMgr_TypeOfPresentation3d.hxx>
#include <Prs3d_Presentation.hxx>
#include <SelectMgr_SelectableObject.hxx>

class AIS_InteractiveContext;
class Prs3d_BasicAspect;

//! An object that an interactive context displays, highlights and selects.
//! It knows its context through a plain pointer (the context holds the
//! object, not the reverse) and may carry an application owner.
class AIS_InteractiveObject : public SelectMgr_SelectableObject
{
  friend class AIS_InteractiveContext;
  QRV_DEFINE_RTTI(AIS_InteractiveObject, SelectMgr_SelectableObject)
public:
  ~AIS_InteractiveObject() override;

  //! Family of the object; None unless a subclass says otherwise.
  virtual AIS_KindOfInteractive Type() const { return AIS_KindOfInteractive_None; }
  //! Number within its family; -1 unless a subclass says otherwise.
  virtual Standard_Integer Signature() const { return -1; }

  //! Recomputes the presentations (all modes or the current one) and the
  //! selections through the context; nothing outside a context.
  void Redisplay(const Standard_Boolean theAllModes = Standard_False);

  Standard_Boolean HasInteractiveContext() const { return myCTXPtr != nullptr; }
  AIS_InteractiveContext* InteractiveContext() const { return myCTXPtr; }
  quorvane::handle<AIS_InteractiveContext> GetContext() const;
  //! Sets the context; the drawer is linked to the context's default drawer.
  virtual void SetContext(const quorvane::handle<AIS_InteractiveContext>& theCtx);

  //! Application data attached to the object.
  Standard_Boolean HasOwner() const { return !myOwner.IsNull(); }
  const quorvane::handle<Standard_Transient>& GetOwner() const { return myOwner; }
  void SetOwner(const quorvane::handle<Standard_Transient>& theOwner) { myOwner = theOwner; }
  void ClearOwner() { myOwner.Nullify(); }

  //! Whether the object is registered as displayed with a presentation in
  //! its current display mode.
  Standard_Boolean HasPresentation() const;
  //! The presentation of the current display mode in the context (null
  //! outside a context).
  quorvane::handle<Prs3d_Presentation> Presentation() const;

  //! Puts the aspect into the drawer slot of its kind and updates the
  //! existing groups.
  void SetAspect(const quorvane::handle<Prs3d_BasicAspect>& theAspect);

protected:
  explicit AIS_InteractiveObject(const PrsMgr_TypeOfPresentation3d theType = PrsMgr_TOP_AllView);

protected:
  AIS_InteractiveContext* myCTXPtr;          //!< not counted: the context owns the object
  quorvane::handle<Standard_Transient> myOwner;
};

#endif
