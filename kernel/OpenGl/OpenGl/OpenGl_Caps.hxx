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

  //! Defaults: no fixed pipeline, own off-screen buffer, swap interval 1,
  //! swapping, mono, no debugging, core profile, errors only, repeats suppressed, no dumps.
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
    glslDumpLevel(OpenGl_ShaderProgramDumpLevel_Off)
  {
  }
};

#endif
