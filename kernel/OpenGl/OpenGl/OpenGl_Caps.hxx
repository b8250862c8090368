#ifndef OpenGl_Caps_HeaderFile
#define OpenGl_Caps_HeaderFile

#include <OpenGl_ShaderProgramDumpLevel.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Options of the OpenGL driver, set before the context is created (or
//! before the next frame for the ones read each frame).
class OpenGl_Caps : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_Caps, Standard_Transient)
public:
  //! Asked for the fixed-function pipeline. This driver draws every
  //! element with GLSL programs; the option is kept so that callers can
  //! set it, and a context that offers nothing better than the fixed
  //! pipeline is refused rather than used.
  Standard_Boolean ffpEnable;
  //! Draw straight into the window's (or the caller's) frame buffer
  //! instead of an own off-screen one; immediate layers then redraw the
  //! whole frame.
  Standard_Boolean useSystemBuffer;
  //! Frames between buffer swaps (0: no wait for vertical sync). Only the
  //! driver's own on-screen contexts swap.
  Standard_Integer swapInterval;
  //! Never swap buffers: the caller (Qt) presents the frame.
  Standard_Boolean buffersNoSwap;
  //! Ask for a context with stereo (left and right) buffers.
  Standard_Boolean contextStereo;
  //! Ask for a debug context and route its messages to the messenger.
  Standard_Boolean contextDebug;
  //! Debug messages are delivered synchronously (inside the faulty call).
  Standard_Boolean contextSyncDebug;
  //! Ask for a compatibility profile rather than a core profile (3.3 or newer either way).
  Standard_Boolean contextCompatible;
  //! Report warnings of the GLSL compiler and linker, not only errors.
  Standard_Boolean glslWarnings;
  //! Report only the first occurrence of repeated driver messages.
  Standard_Boolean suppressExtraMsg;
  //! How much of each GLSL program to report when it is built.
  OpenGl_ShaderProgramDumpLevel glslDumpLevel;
  //! Keep the application's copy of a primitive array's vertices and
  //! indices once they are in GL buffers. Off, arrays that are not mutable
  //! let go of it after their upload: a view drawn once (an offscreen
  //! picture) then holds one copy of a large model, the driver's.
  Standard_Boolean keepArrayData;
  //! Most indices one draw call sends (0: no limit). A larger indexed
  //! array is drawn in pieces of this size, each waiting until the piece
  //! before the last is drawn, so that a driver that queues the work of a
  //! whole draw call (a software rasteriser) holds about two pieces of it.
  Standard_Integer drawPieceSize;

  //! Defaults: no fixed pipeline, own off-screen buffer, swap interval 1,
  //! swapping, mono, no debugging, core profile, errors only, repeats
  //! suppressed, no dumps, array data kept, draw calls whole.
  OpenGl_Caps()
  : ffpEnable(Standard_False),
    useSystemBuffer(Standard_False),
    swapInterval(1),
    buffersNoSwap(Standard_False),
    contextStereo(Standard_False),
    contextDebug(Standard_False),
    contextSyncDebug(Standard_False),
    contextCompatible(Standard_False),
    glslWarnings(Standard_False),
    suppressExtraMsg(Standard_True),
    glslDumpLevel(OpenGl_ShaderProgramDumpLevel_Off),
    keepArrayData(Standard_True),
    drawPieceSize(0)
  {
  }
};

#endif
