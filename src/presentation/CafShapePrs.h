#ifndef CafShapePrs_HeaderFile
#define CafShapePrs_HeaderFile

#include <CafShapeDrawer.h>
#include <CafShapeOwner.h>
#include <MeshPrsBuilder.h>
#include <VelkContextBackgroundThread.h>

#include <SelectMgr_SequenceOfOwner.hxx>

#include <AIS_ColoredShape.hxx>
#include <NCollection_Sequence.hxx>

#include <atomic>

//! Interactive object drawing a group of label owners of one grouping key:
//! their shapes merged into one compound, split by style into parts with one
//! drawer each, drawn with a handful of shared graphic groups.
class CafShapePrs : public AIS_ColoredShape
{
  QRV_DEFINE_RTTI(CafShapePrs, AIS_ColoredShape)
public:
  //! Display modes.
  enum CafDisplayMode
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
  enum CafSelMode
  {
    CafSelMode_None = 0,     //!< owners registered, nothing pickable
    CafSelMode_Precise = 1,  //!< picking on the geometry
    CafSelMode_Auto = 2,     //!< resolved by the context before construction
    CafSelMode_BndBox = 3    //!< one box per owner
  };

  //! Elements from which a mesh's tree is built before it is added to a selection.
  static const int THE_LARGE_MESH_ELEMENTS = 100000;

  CafShapePrs(const CafShapeStyle& theStyle, VelkPrsDataSource theDataSource, int theSelMode);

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
  uint64_t NbTriangles() const { return myNbTriangles; }

  bool ToDispatchStyles() const { return myToDispatchStyles; }
  void SetToDispatchStyles(bool theToDispatch) { myToDispatchStyles = theToDispatch; }

  //! The default style up the presentation drawer's link chain, or null.
  quorvane::handle<VelkDefaultStyle> DefaultStyle() const;

  //! Aspects recomputed from the drawers' styles and pushed to the existing groups.
  void UpdateAspects();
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

  //! Per-node colours (1) or texture coordinates (1) of the first mesh face that has either.
  static void checkNodalAttributes(int& theHasColors, int& theHasUV, const TopoDS_Shape& theShape);

  //! Whether the presentation draws the selection itself (restyled parts).
  bool toHilightSelected() const;

  //! Counts shown and selected owners; true when what is drawn no longer matches.
  bool updateHighlightState(int& theNbSelected, int& theNbShown);

private:
  NCollection_Sequence<quorvane::handle<CafShapeOwner>> myOwners;
  int myId;
  CafShapeStyle myStyle;
  uint64_t myNbTriangles = 0;
  VelkPrsDataSource myDataSource;
  bool myToDispatchStyles = true;
  VelkContextBackgroundThread* myBvhThread = nullptr;
};

#endif
