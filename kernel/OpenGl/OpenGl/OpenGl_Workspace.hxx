#ifndef OpenGl_Workspace_HeaderFile
#define OpenGl_Workspace_HeaderFile

#include <Graphic3d_PresentationAttributes.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_RenderFilter.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class OpenGl_Context;
class OpenGl_FrameBuffer;
class OpenGl_Group;
class OpenGl_View;

//! The drawing state of one view during a frame, handed to every element:
//! the view and its context, the frame size, the current aspects (set by
//! aspect elements, applied lazily by ApplyAspects), the highlight style of
//! the structure being drawn and the filter of the current pass.
class OpenGl_Workspace : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_Workspace, Standard_Transient)
public:
  OpenGl_Workspace(OpenGl_View* theView, const quorvane::handle<OpenGl_Context>& theContext);
  ~OpenGl_Workspace() override;

  OpenGl_View* View() const { return myView; }
  const quorvane::handle<OpenGl_Context>& GetGlContext() const { return myGlContext; }

  //! Size of what the frame draws into, in pixels.
  Standard_Integer Width() const;
  Standard_Integer Height() const;

  //! Makes the view's context current.
  Standard_Boolean Activate();

  //! The aspects in effect.
  const OpenGl_Aspects* Aspects() const { return myAspectsSet; }
  //! Sets the aspects in effect for what follows; returns the previous ones.
  const OpenGl_Aspects* SetAspects(const OpenGl_Aspects* theAspect);
  //! Sends the current aspects (program, material, colours, textures,
  //! line and polygon state) to the context when they changed since the
  //! last application; returns what was applied.
  const OpenGl_Aspects* ApplyAspects(Standard_Boolean theToBindTextures = Standard_True);
  //! Forgets what was applied, so that the next ApplyAspects sends everything.
  void ResetAppliedAspect();

  //! The highlight style of the structure being drawn, null when not highlighted.
  const quorvane::handle<Graphic3d_PresentationAttributes>& HighlightStyle() const { return myHighlightStyle; }
  void SetHighlightStyle(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle) { myHighlightStyle = theStyle; }

  //! Which elements the current pass draws (OpenGl_RenderFilter bits).
  Standard_Integer RenderFilter() const { return myRenderFilter; }
  void SetRenderFilter(Standard_Integer theFilter) { myRenderFilter = theFilter; }
  //! Whether the current pass draws the element; counts transparent
  //! elements it skips so that the transparency pass runs only when needed.
  Standard_Boolean ShouldRender(const OpenGl_Element* theElement, const OpenGl_Group* theGroup);
  Standard_Integer NbSkippedTransparentElements() const { return myNbSkippedTranspElems; }
  void ResetSkippedCounter() { myNbSkippedTranspElems = 0; }

  //! Depth test and write of the current pass.
  Standard_Boolean UseZBuffer() const { return myUseZBuffer; }
  void SetUseZBuffer(Standard_Boolean theToUse) { myUseZBuffer = theToUse; }
  Standard_Boolean UseDepthWrite() const { return myUseDepthWrite; }
  void SetUseDepthWrite(Standard_Boolean theToUse) { myUseDepthWrite = theToUse; }

  //! Back-face culling allowed for closed groups in this pass (not while capping).
  Standard_Boolean ToAllowFaceCulling() const { return myToAllowFaceCulling; }
  void SetAllowFaceCulling(Standard_Boolean theToAllow) { myToAllowFaceCulling = theToAllow; }

  //! The frame buffer drawn into, null for the window's or the caller's.
  const quorvane::handle<OpenGl_FrameBuffer>& FBO() const { return myFrameBuffer; }
  void SetFBO(const quorvane::handle<OpenGl_FrameBuffer>& theFbo);

  //! The group whose elements are being drawn (null outside groups).
  const OpenGl_Group* CurrentGroup() const { return myCurrentGroup; }
  void SetCurrentGroup(const OpenGl_Group* theGroup) { myCurrentGroup = theGroup; }
  //! Whether an element drawn with the current aspects (highlight included) needs blending.
  Standard_Boolean IsTransparent(const OpenGl_Element* theElement) const;
  //! Polygon offset of the layer being drawn; one other than the default replaces each aspect's.
  void SetLayerPolygonOffset(const Graphic3d_PolygonOffset& theOffset) { myLayerOffset = theOffset; }
  //! The view's environment texture with its sampling (a sphere map), set
  //! for layers using it: faces without textures of their own are modulated
  //! by it. Null sets none.
  void SetEnvironmentTexture(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                             const quorvane::handle<Graphic3d_TextureParams>& theParams)
  {
    if (theTextures == myEnvTextures && theParams == myEnvParams)
      return;
    myEnvTextures = theTextures;
    myEnvParams = theParams;
    myAspectsApplied = nullptr;
  }
  //! Whether the current pass caps (closed groups drawn into the stencil only).
  Standard_Boolean IsCapping() const { return myIsCapping; }
  void SetCapping(Standard_Boolean theIsCapping) { myIsCapping = theIsCapping; }

  //! Aspects of the highlight box and of the default drawing (no aspect set).
  const OpenGl_Aspects& HighlightAspects() const { return myAspectsHighlight; }
  const OpenGl_Aspects& DefaultAspects() const { return myDefaultAspects; }

private:
  OpenGl_View* myView; //!< not counted: the view owns its workspace
  quorvane::handle<OpenGl_Context> myGlContext;
  quorvane::handle<OpenGl_FrameBuffer> myFrameBuffer;
  quorvane::handle<Graphic3d_PresentationAttributes> myHighlightStyle;
  const OpenGl_Aspects* myAspectsSet;
  const OpenGl_Aspects* myAspectsApplied;
  OpenGl_Aspects myDefaultAspects;
  OpenGl_Aspects myAspectsHighlight;
  OpenGl_Aspects myHighlightScratch;       //!< an aspect with the highlight colours
  const OpenGl_Aspects* myHighlightSource; //!< the aspect the scratch was made from
  quorvane::handle<Graphic3d_PresentationAttributes> myHighlightBuilt;   //!< the style it was made for
  quorvane::handle<Graphic3d_PresentationAttributes> myHighlightApplied; //!< the style of the last application
  const OpenGl_Group* myCurrentGroup;
  Graphic3d_PolygonOffset myLayerOffset;
  quorvane::handle<OpenGl_TextureSet> myEnvTextures;
  quorvane::handle<Graphic3d_TextureParams> myEnvParams;
  Standard_Boolean myIsCapping;
  Standard_Integer myRenderFilter;
  Standard_Integer myNbSkippedTranspElems;
  Standard_Boolean myUseZBuffer;
  Standard_Boolean myUseDepthWrite;
  Standard_Boolean myToAllowFaceCulling;
};

#endif
