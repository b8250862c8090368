#ifndef CafShapePrs_HeaderFile
#define CafShapePrs_HeaderFile

#include <CafShapeDrawer.h>
#include <CafShapeOwner.h>
#include <MeshPrsBuilder.h>
#include <VelkCell3d.h>
#include <VelkContextBackgroundThread.h>
#include <VelkDynamicsCollisionBody.h>
#include <VelkDynamicsPresentation.h>
#include <VelkPrsAttribs.h>
#include <VelkSynchronizablePresentation.h>

#include <SelectMgr_SequenceOfOwner.hxx>

#include <AIS_ColoredShape.hxx>
#include <NCollection_Sequence.hxx>

#include <atomic>

//! Interactive object drawing a group of label owners of one grouping key:
//! their shapes merged into one compound, split by style into parts with one
//! drawer each, drawn with a handful of shared graphic groups.
class CafShapePrs : public AIS_ColoredShape, public VelkDynamicsPresentation, public VelkSynchronizablePresentation
{
  QRV_DEFINE_RTTI(CafShapePrs, AIS_ColoredShape)
public:
  //! Display modes.
  enum CafDisplayMode : int
  {
    DisplayMode_Wireframe = 0,
    DisplayMode_HollowMesh = 1,
    DisplayMode_FlatShaded = 2,
    DisplayMode_SmoothShaded = 3,
    DisplayMode_ShadedWithEdges = 4,
    DisplayMode_MeshEdges = 5,
    DisplayMode_Shrinked = 6
  };

  //! Selection modes.
  enum CafSelMode : int
  {
    CafSelMode_None = 0,     //!< owners registered, nothing pickable
    CafSelMode_Precise = 1,  //!< picking on the geometry
    CafSelMode_Auto = 2,     //!< resolved by the context before construction
    CafSelMode_BndBox = 3    //!< one box per owner
  };

  //! Elements from which a mesh's tree is built before it is added to a selection.
  static const int THE_LARGE_MESH_ELEMENTS = 100000;

  //! With a cell, the presentation draws in the cell's layer, relative to its origin.
  CafShapePrs(const CafShapeStyle& theStyle, VelkPrsDataSource theDataSource, int theSelMode,
              const quorvane::handle<VelkCell3d>& theCell = quorvane::handle<VelkCell3d>());
  //! Takes the physics body out of its world.
  ~CafShapePrs() override;

  //! Background builder of large mesh trees; null builds them at once.
  void SetBvhThread(VelkContextBackgroundThread* theThread) { myBvhThread = theThread; }

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override
  {
    return static_cast<unsigned int>(theMode) < 7u;
  }

  //! Appends theOwner; false for a null owner.
  bool AddEntity(const quorvane::handle<CafShapeOwner>& theOwner);
  //! Takes theOwner out; false when it is null or not drawn here.
  bool RemoveEntity(const quorvane::handle<CafShapeOwner>& theOwner);

  const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& Owners() const { return myOwners; }
  int Id() const { return myId; }
  const CafShapeStyle& Style() const { return myStyle; }
  VelkPrsDataSource DataSource() const { return myDataSource; }
  const quorvane::handle<VelkCell3d>& Cell() const { return myCell; }
  const quorvane::handle<VelkDynamicsCollisionBody>& Body() const { return myBody; }

  //! Grouping key of the presentation: cell, style copy, data source, mutability.
  VelkPrsAttribs GroupPrsAttribs() const;

  //! Global selection mode (0 for negative values).
  void SetGlobalSelMode(int theMode) { setGlobalSelMode(std::max(theMode, 0)); }

  //! Leaving a context drops the selection and hover structures and releases the cell.
  void SetContext(const quorvane::handle<AIS_InteractiveContext>& theCtx) override;

  //! Takes the body out of the context's world; with theToReset also empties it.
  void ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) override;
  //! Builds or re-adds the body: one static compound for a group, a rigid
  //! body moving the presentation for a dynamic node.
  void ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) override;
  uint64_t NbTriangles() const { return myNbTriangles; }

  bool ToDispatchStyles() const { return myToDispatchStyles; }
  void SetToDispatchStyles(bool theToDispatch) { myToDispatchStyles = theToDispatch; }

  //! The default style up the presentation drawer's link chain, or null.
  quorvane::handle<VelkDefaultStyle> DefaultStyle() const;

  //! Aspects recomputed from the drawers' styles and pushed to the existing groups.
  void UpdateAspects() override;
  //! Textures rebuilt, then aspects, pushed to the existing groups.
  void UpdateTextureMap();
  //! Fill-area groups of shaded modes closed or open as the default style's capping switch says.
  void UpdateClosed();
  //! Faces drawn with 1 - theTransparency alpha; face boundaries hidden from 0.1 on.
  void SetTemporaryTransparency(double theTransparency);

  //! Sensitives of the global selection mode pickable exactly when their owner's node is visible.
  void UpdateEntitySelectability();

  //! Draws the owners' selection states: by restyling parts when the
  //! presentation draws the selection itself, else by the kernel's structure.
  void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                       const SelectMgr_SequenceOfOwner& theOwners) override;
  void ClearSelected() override;

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;

  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode) override;

  void dispatchStyles();

  void computeShadedPrs(quorvane::handle<Graphic3d_Group>& theOpenedGroup,
                        quorvane::handle<Graphic3d_Group>& theClosedGroup,
                        quorvane::handle<Graphic3d_Group>& theBoundaryGroup,
                        MeshPrsBuilder::PrsProperties& theProps,
                        const quorvane::handle<Prs3d_Presentation>& thePrs,
                        const Standard_Integer theMode,
                        const TopoDS_Shape& theShape,
                        const quorvane::handle<Prs3d_Drawer>& theDrawer,
                        const bool theIsClosed);

  //! Whether some mesh face of theShape has per-node colours (1) and some has
  //! per-node texture coordinates (1); -1 for what none has.
  static void checkNodalAttributes(int& theHasColors, int& theHasUV, const TopoDS_Shape& theShape);

  //! Whether the presentation draws the selection itself (restyled parts).
  bool toHilightSelected() const;

  //! theShape (or theBox) moved into the cell's frame; unchanged without a cell.
  TopoDS_Shape toCellFrame(const TopoDS_Shape& theShape) const;
  Bnd_Box toCellFrame(const Bnd_Box& theBox) const;

  //! Lines of mode 0: the kernel's wireframe for B-Rep, else face boundaries or mesh edges.
  void addWireframe(const quorvane::handle<Prs3d_Presentation>& thePrs, const TopoDS_Shape& theShape,
                    const quorvane::handle<Prs3d_Drawer>& theDrawer) const;

  //! Draws theOwner alone into theStruct with theStyle in display mode theMode.
  void computeDynHighlighting(const quorvane::handle<Prs3d_Presentation>& theStruct,
                              const quorvane::handle<Prs3d_Drawer>& theStyle,
                              const quorvane::handle<CafShapeOwner>& theOwner,
                              const int theMode);

  //! Selected owners as lines in the selection structure, for when the
  //! presentation does not restyle itself (selection drawn as wireframe).
  void drawSelectionStructure(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr, const bool theIsChanged);

  //! Empties the body's shape so that the next ComputeDynamics rebuilds it.
  void resetBody();

  //! Counts shown and selected owners; true when what is drawn no longer matches.
  bool updateHighlightState(int& theNbSelected, int& theNbShown);

private:
  friend class CafShapeOwner; // draws its hover highlight into the presentation's structures
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> myOwners;
  quorvane::handle<VelkCell3d> myCell;
  quorvane::handle<VelkDynamicsCollisionBody> myBody;
  int myId;
  CafShapeStyle myStyle;
  uint64_t myNbTriangles = 0;
  VelkPrsDataSource myDataSource;
  bool myToDispatchStyles = true;
  VelkContextBackgroundThread* myBvhThread = nullptr;
};

#endif
