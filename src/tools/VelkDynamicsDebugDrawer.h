#ifndef VelkDynamicsDebugDrawer_HeaderFile
#define VelkDynamicsDebugDrawer_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>

#include <memory>

class btDiscreteDynamicsWorld;
class btIDebugDraw;

//! The physics debug drawing: the wireframes of the world's collision
//! shapes and its contact points as line segments in the view. Infinite
//! (fitting ignores it), not selectable, display mode 0 only.
class VelkDynamicsDebugDrawer : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(VelkDynamicsDebugDrawer, AIS_InteractiveObject)
public:
  VelkDynamicsDebugDrawer();
  ~VelkDynamicsDebugDrawer() override;

  //! Collects theWorld's debug lines for the next computation.
  void CollectLines(btDiscreteDynamicsWorld* theWorld);
  //! Segments collected by the last CollectLines.
  int NbSegments() const;

  //! Length of the normal drawn at a contact point (model units; 0.1 by default).
  double ContactNormalLength() const { return myContactLength; }
  void SetContactNormalLength(double theLength) { myContactLength = theLength; }

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

protected:
  //! Mode 0: the collected segments in their colours.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

private:
  std::unique_ptr<btIDebugDraw> myDrawer; //!< the physics library's side, filling mySegments
  quorvane::handle<Graphic3d_ArrayOfSegments> mySegments;
  double myContactLength = 0.1;
};

#endif
