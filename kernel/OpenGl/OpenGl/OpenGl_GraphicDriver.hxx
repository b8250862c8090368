#ifndef OpenGl_GraphicDriver_HeaderFile
#define OpenGl_GraphicDriver_HeaderFile

#include <Aspect_DisplayConnection.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <NCollection_Map.hxx>
#include <OpenGl_Caps.hxx>

#include <atomic>

class OpenGl_Context;
class OpenGl_View;

//! The OpenGL graphic driver: creates the OpenGL views and structures of a
//! viewer and owns the context they share.
//!
//! Two ways of drawing. With a context of its own (InitContext, done by the
//! constructor when asked) the driver makes an EGL context for desktop
//! OpenGL 3.3 or newer, core profile (compatibility with the caps'
//! contextCompatible): surfaceless when the EGL implementation allows it,
//! else on a 1 x 1 pbuffer; views draw into frame buffers sized by their
//! windows (Aspect_NeutralWindow for off-screen views). Without one, a
//! view bound with SetWindow(window, context) adopts the caller's context
//! current at that moment and draws into the frame buffer the caller binds,
//! never swapping. A context older than 3.3, or no EGL at all, fails with
//! "OpenGL 3.3 core profile is required; this context offers X.Y
//! (renderer)" (gravity fail): views then draw nothing.
//!
//! Structures dropped on a thread without the context give their GL
//! objects to the shared context, which frees them at the next frame.
class OpenGl_GraphicDriver : public Graphic3d_GraphicDriver
{
  QRV_DEFINE_RTTI(OpenGl_GraphicDriver, Graphic3d_GraphicDriver)
public:
  //! theDisp may be null (no display server); with theToInitialize the own context is made now.
  OpenGl_GraphicDriver(const quorvane::handle<Aspect_DisplayConnection>& theDisp,
                       Standard_Boolean theToInitialize = Standard_True);
  ~OpenGl_GraphicDriver() override;

  //! Makes the driver's own EGL context (see the class comment); false,
  //! with the message, when it cannot.
  Standard_Boolean InitContext();
  //! Releases the views' GL objects and the context.
  void ReleaseContext();
  //! Makes the context current on this thread (the caller's, Qt's) the
  //! driver's shared one, when the driver has none yet; false, with the
  //! message of InitContext, when it is missing or older than 3.3.
  Standard_Boolean AdoptCurrentContext();

  //! Limits of the shared context: MSAA is GL_MAX_SAMPLES, texture and
  //! dump sizes from the context, flat shading and mesh edges 1 only when
  //! their programs linked, PBR 1 when its programs and tables built,
  //! blended transparency 1 (with MSAA when the context renders multisampled
  //! float buffers), ray tracing and its variants 0, 8 lights, 8 clipping
  //! planes, 10000 views. Without a context: the limits of data only (as
  //! Graphic3d_NullDriver).
  Standard_Integer InquireLimit(Graphic3d_TypeOfLimit theType) const override;

  quorvane::handle<Graphic3d_CStructure> CreateStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager) override;
  void RemoveStructure(quorvane::handle<Graphic3d_CStructure>& theCStructure) override;
  quorvane::handle<Graphic3d_CView> CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager) override;
  void RemoveView(const quorvane::handle<Graphic3d_CView>& theView) override;

  //! Text height and metrics from the fonts (see OpenGl_Text::StringSize).
  Standard_ShortReal DefaultTextHeight() const override { return 16.0f; }
  void TextSize(const quorvane::handle<Graphic3d_CView>& theView, Standard_CString theText,
                Standard_ShortReal theHeight, Standard_ShortReal& theWidth,
                Standard_ShortReal& theAscent, Standard_ShortReal& theDescent) const override;

  //! Options, read when the context is made and at each frame.
  const OpenGl_Caps& Options() const { return *myCaps; }
  OpenGl_Caps& ChangeOptions() { return *myCaps; }
  void SetBuffersNoSwap(Standard_Boolean theIsNoSwap) { myCaps->buffersNoSwap = theIsNoSwap; }

  //! The context shared by the views (null before one exists or when it
  //! failed); with theBound, the one current on this thread when there
  //! are several.
  const quorvane::handle<OpenGl_Context>& GetSharedContext(Standard_Boolean theBound = Standard_False) const;

  const quorvane::handle<Aspect_DisplayConnection>& DisplayConnection() const { return myDisplayConnection; }
  //! Whether the driver made its context (EGL handles below are set).
  Standard_Boolean IsOwnContext() const { return myEglContext != nullptr; }
  void* EglDisplay() const { return myEglDisplay; }
  void* EglContext() const { return myEglContext; }
  void* EglConfig() const { return myEglConfig; }

  //! A new identifier for primitive arrays.
  Standard_Size GetNextPrimitiveArrayUID() const { return ++myUIDGenerator; }

protected:
  //! Picks the EGL display (surfaceless platform first) and config; false with the reason.
  Standard_Boolean initEglDisplay(TCollection_AsciiString& theReason);

protected:
  quorvane::handle<Aspect_DisplayConnection> myDisplayConnection;
  quorvane::handle<OpenGl_Caps> myCaps;
  quorvane::handle<OpenGl_Context> mySharedContext;
  void* myEglDisplay;
  void* myEglContext;
  void* myEglConfig;
  void* myEglSurface; //!< the 1 x 1 pbuffer when surfaceless contexts are not offered
  mutable std::atomic<Standard_Size> myUIDGenerator;
  NCollection_Map<quorvane::handle<OpenGl_View>> myMapOfView;
};

#endif
