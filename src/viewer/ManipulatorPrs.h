#ifndef ManipulatorPrs_HeaderFile
#define ManipulatorPrs_HeaderFile

#include <VelkDraggablePresentation.h>

#include <AIS_Manipulator.hxx>
#include <NCollection_Sequence.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

class CafShapeOwner;

//! The move-and-rotate handle that repositions parts of the assembly. It
//! attaches to document label owners, moves each into a presentation of
//! its own while attached, accumulates the drags, and on detaching writes
//! the result into the document as label locations and redisplays every
//! part the change affects. Translation and rotation parts only, modes
//! activated by hovering, per-vertex shading, no automatic highlighting.
//! All operations run under the application's view lock.
class ManipulatorPrs : public AIS_Manipulator, public VelkDraggablePresentation
{
  QRV_DEFINE_RTTI(ManipulatorPrs, AIS_Manipulator)
public:
  //! One attached owner.
  struct MovedOwner
  {
    quorvane::handle<CafShapeOwner> Owner;
    bool IsMoving = false; //!< the owner's moving flag before the attach, given back by Detach
  };

public:
  //! Handle of 100 pixels; see the class comment.
  ManipulatorPrs();
  ~ManipulatorPrs() override;

  //! Handle size int(theScale x 100 + 0.5) pixels; redisplayed (no redraw)
  //! only when it changed.
  void Update(double theScale);

  //! Attaches to the label owners selected in theCtx (in selection order).
  void Attach(const quorvane::handle<ZelDocument>& theDoc,
              const quorvane::handle<VelkContext>& theCtx,
              bool theToFitOwners);

  //! Attaches to theOwners (the selected label owners when empty), moving
  //! the node thePathId as a whole when it is given. While still attached,
  //! first finishes the earlier attachment as Detach does (writing its
  //! movement and restoring its owners). Each owner is set moving and
  //! displayed again, so it gets a presentation of its own; the handle sits
  //! at the node's frame (the first owner's without a path id), at the
  //! centre of the owners' box with theToFitOwners. No owner found: stays detached.
  void Attach(const quorvane::handle<ZelDocument>& theDoc,
              const quorvane::handle<VelkContext>& theCtx,
              const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners,
              const quorvane::handle<TCollection_HAsciiString>& thePathId,
              bool theToFitOwners);

  //! Finishes: applies the running drag, writes the total movement (when it
  //! is not the identity within 1e-10) as label locations, re-reads and
  //! redisplays the moved owners with their former moving flags and every
  //! displayed owner sharing a moved shape. Nothing when not attached.
  void Detach(const quorvane::handle<ZelDocument>& theDoc,
              const quorvane::handle<VelkContext>& theCtx);

  //! Start folds the last drag into the total and starts the kernel
  //! transformation (attached, a mode active); update follows the pointer;
  //! abort drops the running drag; stop keeps it. Invalidates the view.
  void DragObject(const quorvane::handle<ZelDocument>& theDoc,
                  const quorvane::handle<VelkContext>& theCtx,
                  const quorvane::handle<V3d_View>& theView,
                  const quorvane::handle<AIS_InteractiveObject>& theDragged,
                  const NCollection_Vec2<int>& theFrom,
                  const NCollection_Vec2<int>& theTo,
                  AIS_DragAction theAction) override;

  //! The first attached owner; null when not attached.
  quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const override;

  bool IsAttachedToOwners() const { return !myMovedOwners.IsEmpty(); }
  const NCollection_Sequence<MovedOwner>& MovedOwners() const { return myMovedOwners; }
  const quorvane::handle<TCollection_HAsciiString>& PathId() const { return myPathId; }
  //! Movement of the finished drags since attaching, and of the current drag.
  const gp_Trsf& Transformation() const { return myTrsf; }
  const gp_Trsf& DragTransformation() const { return myDragTrsf; }
  int HandleSize() const { return mySize; }
  bool ToFitOwners() const { return myToFitOwners; }

protected:
  //! The kernel manipulator, then its fill aspects take the main drawer's shading model.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;

  //! Stores P^-1 . theTrsf . P . L as the location of the label of
  //! thePathId (P the location of the path above it, L its own), updating
  //! assemblies. A path id that no longer resolves writes nothing and sends
  //! a warning.
  void updateLocation(const quorvane::handle<ZelDocument>& theDoc,
                      const quorvane::handle<TCollection_HAsciiString>& thePathId,
                      const TopLoc_Location& theTrsf);

protected:
  NCollection_Sequence<MovedOwner> myMovedOwners;
  quorvane::handle<TCollection_HAsciiString> myPathId;
  gp_Trsf myTrsf;
  gp_Trsf myDragTrsf;
  int mySize;
  bool myToFitOwners;
};

#endif
