#ifndef VelkDynamicsDebugDrawer_HeaderFile
#define VelkDynamicsDebugDrawer_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Buffer.hxx>
#include <NCollection_Sequence.hxx>

#include <LinearMath/btIDebugDraw.h>

#include <cstdint>
#include <vector>

class AIS_InteractiveContext;

//! Shows what the physics library sees: after each step that simulated
//! something, the world has the library draw itself through this drawer,
//! which turns its coloured lines, contact points and texts into
//! presentations shown on top of the scene. Owned by the world while
//! debug drawing is on.
class VelkDynamicsDebugDrawer : public btIDebugDraw
{
public:
  //! The lines and contact points of one frame, drawn from node arrays
  //! lent to the kernel without copying. Infinite, not selectable, display
  //! mode 0 only.
  class VelkDynamicsDebugPrs : public AIS_InteractiveObject
  {
    QRV_DEFINE_RTTI(VelkDynamicsDebugPrs, AIS_InteractiveObject)
  public:
    //! A node of a line or a point: position and colour (16 bytes).
    struct ColoredNode
    {
      float Position[3];
      std::uint8_t Color[4];
    };

    //! A growable array of nodes that the kernel buffer reads in place.
    class ColoredNodeBuffer : public Graphic3d_Buffer
    {
    public:
      ColoredNodeBuffer() : Graphic3d_Buffer(quorvane::handle<NCollection_BaseAllocator>()) {}
      ~ColoredNodeBuffer() override { detach(); }

      std::vector<ColoredNode>& Nodes() { return myNodes; }
      const std::vector<ColoredNode>& Nodes() const { return myNodes; }

      //! Lends the array to the kernel buffer (position as three floats,
      //! colour as four bytes); false, and nothing lent, when it is empty.
      bool Init();

    private:
      void detach();

    private:
      std::vector<ColoredNode> myNodes;
    };

    VelkDynamicsDebugPrs();

    const quorvane::handle<ColoredNodeBuffer>& Lines() const { return myLines; }
    const quorvane::handle<ColoredNodeBuffer>& Points() const { return myPoints; }
    //! The scene's box, given to the groups as their bounds when not void.
    void SetSceneBox(const Bnd_Box& theBox) { mySceneBox = theBox; }
    const Bnd_Box& SceneBox() const { return mySceneBox; }

    Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

  protected:
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                 const quorvane::handle<Prs3d_Presentation>& thePrs,
                 Standard_Integer theMode) override;
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}

  private:
    quorvane::handle<ColoredNodeBuffer> myLines;
    quorvane::handle<ColoredNodeBuffer> myPoints;
    Bnd_Box mySceneBox;
  };

public:
  //! An empty drawer in the topmost Z layer, drawing wireframes, feature
  //! texts, contact points and texts.
  VelkDynamicsDebugDrawer();
  ~VelkDynamicsDebugDrawer() override;

  //! Removes the frame's presentations from theCtx (without updating the
  //! viewer) and empties the buffers. Raises Standard_ProgramError without
  //! a context while one of them is still displayed.
  void FrameClear(AIS_InteractiveContext* theCtx);
  //! Starts a frame: clears the last one, makes the presentation once and
  //! gives it the box of the scene of theCtx's first view.
  void FrameBegin(const quorvane::handle<AIS_InteractiveContext>& theCtx);
  //! Recomputes the presentation and shows the frame (temporary, no selection).
  void FrameEnd(const quorvane::handle<AIS_InteractiveContext>& theCtx);

  //! The line and point presentation; null before the first frame.
  const quorvane::handle<VelkDynamicsDebugPrs>& Presentation() const { return myPrs; }
  //! What the current frame shows: the presentation and a label per text.
  const NCollection_Sequence<quorvane::handle<AIS_InteractiveObject>>& Presentations() const { return myPresentations; }
  //! True when a presentation of the frame is displayed in a context.
  bool IsShown() const;

  //! A byte of a colour component: clamped to [0, 1], then times 255 truncated.
  static std::uint8_t ColorByte(btScalar theComponent);

  // btIDebugDraw
  void drawLine(const btVector3& theFrom, const btVector3& theTo, const btVector3& theColor) override;
  void drawLine(const btVector3& theFrom, const btVector3& theTo, const btVector3& theFromColor,
                const btVector3& theToColor) override;
  void drawContactPoint(const btVector3& thePointOnB, const btVector3& theNormalOnB, btScalar theDistance,
                        int theLifeTime, const btVector3& theColor) override;
  void reportErrorWarning(const char* theText) override;
  void draw3dText(const btVector3& theLocation, const char* theText) override;
  void setDebugMode(int theMode) override { myDebugMode = theMode; }
  int getDebugMode() const override { return myDebugMode; }

private:
  quorvane::handle<VelkDynamicsDebugPrs> myPrs;
  NCollection_Sequence<quorvane::handle<AIS_InteractiveObject>> myPresentations;
  Graphic3d_ZLayerId myZLayer;
  int myDebugMode;
};

#endif
