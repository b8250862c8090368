#ifndef AIS_Manipulator_HeaderFile
#define AIS_Manipulator_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <AIS_ManipulatorMode.hxx>
#include <AIS_ManipulatorObjectSequence.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <NCollection_Sequence.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <V3d_View.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

class AIS_ManipulatorOwner;

//! A handle for moving objects with the mouse: three axes, each with a
//! translation arrow, a rotation ring, a scaling cube and a plane for
//! translating in the plane normal to the axis. It is attached to a
//! sequence of objects (its owner); a drag picks a part (its mode and
//! axis), then StartTransform / Transform / StopTransform turn pointer
//! positions into a transformation applied to the objects' local
//! transformations, which the handle follows. Sizes are pixels with zoom
//! persistence (the default), world units without. Highlighting is drawn
//! by the manipulator itself (no automatic highlight).
class AIS_Manipulator : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_Manipulator, AIS_InteractiveObject)
public:
  //! What Attach adjusts.
  struct OptionsForAttach
  {
    Standard_Boolean AdjustPosition; //!< centre of the first object's box
    Standard_Boolean AdjustSize;     //!< size from the box (world units)
    Standard_Boolean EnableModes;    //!< activate every mode's selection

    OptionsForAttach() : AdjustPosition(Standard_True), AdjustSize(Standard_False), EnableModes(Standard_True) {}

    OptionsForAttach& SetAdjustPosition(const Standard_Boolean theApply)
    {
      AdjustPosition = theApply;
      return *this;
    }
    OptionsForAttach& SetAdjustSize(const Standard_Boolean theApply)
    {
      AdjustSize = theApply;
      return *this;
    }
    OptionsForAttach& SetEnableModes(const Standard_Boolean theApply)
    {
      EnableModes = theApply;
      return *this;
    }
  };

  //! Whether the handle follows the transformation it applies.
  struct BehaviorOnTransform
  {
    Standard_Boolean FollowTranslation = Standard_True;
    Standard_Boolean FollowRotation = Standard_True;
    Standard_Boolean FollowDragging = Standard_True;
  };

  AIS_Manipulator();
  explicit AIS_Manipulator(const gp_Ax2& thePosition);

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

  //! Shows or hides one part of an axis (0 X, 1 Y, 2 Z).
  void SetPart(const Standard_Integer theAxisIndex, const AIS_ManipulatorMode theMode, const Standard_Boolean theIsEnabled);
  //! Shows or hides a part on every axis.
  void SetPart(const AIS_ManipulatorMode theMode, const Standard_Boolean theIsEnabled);
  Standard_Boolean IsPartEnabled(const Standard_Integer theAxisIndex, const AIS_ManipulatorMode theMode) const;

  //! Attaches to one object.
  void Attach(const quorvane::handle<AIS_InteractiveObject>& theObject,
              const OptionsForAttach& theOptions = OptionsForAttach());
  //! Attaches to objects moved together; nothing for an empty sequence.
  void Attach(const quorvane::handle<AIS_ManipulatorObjectSequence>& theObjects,
              const OptionsForAttach& theOptions = OptionsForAttach());
  //! Drops the attachment and takes the handle out of the context.
  void Detach();

  Standard_Boolean IsAttached() const { return HasOwner(); }
  //! The attached objects (null when detached).
  quorvane::handle<AIS_ManipulatorObjectSequence> Objects() const;
  //! The first attached object.
  quorvane::handle<AIS_InteractiveObject> Object() const;
  quorvane::handle<AIS_InteractiveObject> Object(const Standard_Integer theIndex) const;

  //! Activates the selection of a mode in the context of the objects.
  void EnableMode(const AIS_ManipulatorMode theMode);
  //! Whether detecting a part makes its mode and axis the active ones.
  void SetModeActivationOnDetection(const Standard_Boolean theToEnable) { myIsActivationOnDetection = theToEnable; }
  Standard_Boolean IsModeActivationOnDetection() const { return myIsActivationOnDetection; }

  Standard_Boolean HasActiveMode() const { return IsAttached() && myCurrentMode != AIS_MM_None; }
  AIS_ManipulatorMode ActiveMode() const { return myCurrentMode; }
  Standard_Integer ActiveAxisIndex() const { return myCurrentIndex; }
  //! Makes a part the active one (no mode: none active).
  void SetActiveMode(const Standard_Integer theAxisIndex, const AIS_ManipulatorMode theMode);
  void DeactivateCurrentMode();

  Standard_Boolean HasActiveTransformation() const { return myHasStartedTransformation; }

  //! Starts a drag of the active part at a pixel of the view.
  void StartTransform(const Standard_Integer theX, const Standard_Integer theY, const quorvane::handle<V3d_View>& theView);
  //! The transformation the active part gives for the pointer at a pixel,
  //! relative to the start of the drag; false when it cannot be computed
  //! (no drag, ray parallel to the constraint, zero scale).
  Standard_Boolean ObjectTransformation(const Standard_Integer theX,
                                        const Standard_Integer theY,
                                        const quorvane::handle<V3d_View>& theView,
                                        gp_Trsf& theTrsf);
  //! Applies the transformation for the pointer at a pixel to the objects
  //! and returns it (identity when it cannot be computed).
  gp_Trsf Transform(const Standard_Integer theX, const Standard_Integer theY, const quorvane::handle<V3d_View>& theView);
  //! Applies theTrsf (relative to the start of the drag) to the objects.
  void Transform(const gp_Trsf& theTrsf);
  //! Ends the drag; without theToApply the objects and the handle go back
  //! to where the drag started.
  void StopTransform(const Standard_Boolean theToApply = Standard_True);

  //! Local transformation of an object when the drag started.
  gp_Trsf StartTransformation(const Standard_Integer theIndex) const;

  const gp_Ax2& Position() const { return myPosition; }
  void SetPosition(const gp_Ax2& thePosition);

  //! Length of the axes (pixels with zoom persistence); other sizes follow.
  Standard_ShortReal Size() const { return myAxes[0].Length; }
  void SetSize(const Standard_ShortReal theSideLength);
  //! Gap between the translation arrows and the scaling cubes.
  void SetGap(const Standard_ShortReal theValue);

  Standard_Boolean ZoomPersistence() const { return myIsZoomPersistentMode; }
  void SetZoomPersistence(const Standard_Boolean theToEnable);

  const BehaviorOnTransform& TransformBehavior() const { return myBehaviorOnTransform; }
  BehaviorOnTransform& ChangeTransformBehavior() { return myBehaviorOnTransform; }
  void SetTransformBehavior(const BehaviorOnTransform& theSettings) { myBehaviorOnTransform = theSettings; }

  //! @name Highlighting drawn by the manipulator

  Standard_Boolean IsAutoHilight() const override { return Standard_False; }
  void HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Drawer>& theStyle,
                             const quorvane::handle<SelectMgr_EntityOwner>& theOwner) override;
  void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                       const SelectMgr_SequenceOfOwner& theOwners) override;
  void ClearSelected() override;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! Geometry of one axis in the handle's own frame.
  struct Axis
  {
    gp_Dir Direction;
    Quantity_Color Color;
    Standard_ShortReal Length = 100.0f;
    Standard_ShortReal AxisRadius = 3.0f;
    Standard_ShortReal Gap = 0.0f;
    Standard_Boolean HasTranslation = Standard_True;
    Standard_Boolean HasRotation = Standard_True;
    Standard_Boolean HasScaling = Standard_True;
    Standard_Boolean HasDragging = Standard_True;
    quorvane::handle<Poly_Triangulation> Parts[5]; //!< per mode (index 0 unused)

    //! Point where the axis ends (where the arrow starts).
    gp_Pnt ArrowStart() const { return gp_Pnt(gp_XYZ(Direction.XYZ() * Length)); }
    Standard_ShortReal ArrowLength() const { return 4.0f * AxisRadius; }
    Standard_ShortReal RingRadius() const { return 0.8f * Length; }
    Standard_ShortReal CubeSize() const { return 3.0f * AxisRadius; }
    gp_Pnt CubeCenter() const
    {
      return gp_Pnt(gp_XYZ(Direction.XYZ() * (Length + ArrowLength() + Gap + 2.0f * CubeSize())));
    }
    Standard_Boolean HasPart(const AIS_ManipulatorMode theMode) const;
  };

  //! Builds the triangulations of every part in the handle's frame.
  void computeGeometry();
  //! The frame of axis theIndex: X, Y, Z of the position, in the world.
  gp_Dir worldAxis(const gp_Ax2& thePosition, const Standard_Integer theIndex) const;
  //! Local transformation and persistence from the position.
  void updateTransformation();
  //! Point the active constraint gives for a view ray; false when the ray misses it.
  Standard_Boolean constrainedPoint(const gp_Pnt& theRayPnt, const gp_Dir& theRayDir, gp_Pnt& thePoint) const;
  //! A structure drawing one part with an aspect, placed like the handle.
  quorvane::handle<Prs3d_Presentation> partStructure(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                     const Standard_Integer theIndex,
                                                     const AIS_ManipulatorMode theMode,
                                                     const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect) const;

protected:
  Axis myAxes[3];
  gp_Ax2 myPosition;
  Standard_Integer myCurrentIndex;
  AIS_ManipulatorMode myCurrentMode;
  Standard_Boolean myIsActivationOnDetection;
  Standard_Boolean myIsZoomPersistentMode;
  BehaviorOnTransform myBehaviorOnTransform;

  //! Drag state.
  Standard_Boolean myHasStartedTransformation;
  gp_Ax2 myStartPosition;
  gp_Pnt myStartPick;
  NCollection_Sequence<gp_Trsf> myStartTrsfs;

  quorvane::handle<Prs3d_ShadingAspect> myHighlightAspect;  //!< selected parts
  quorvane::handle<Prs3d_ShadingAspect> myDraggerHighlight; //!< translation planes
  quorvane::handle<Prs3d_Presentation> mySelHighlight;       //!< structure of the selected part
};

#endif
