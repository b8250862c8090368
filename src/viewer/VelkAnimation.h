#ifndef VelkAnimation_HeaderFile
#define VelkAnimation_HeaderFile

#include <AIS_Animation.hxx>
#include <Graphic3d_Camera.hxx>
#include <TCollection_AsciiString.hxx>
#include <V3d_View.hxx>

#include <iosfwd>

//! The recorded camera path: a kernel animation named "ROOT_ANIMATION"
//! whose children are camera keys (VelkAnimationCamera). While recording,
//! every change of the view camera's orientation becomes a key from the
//! previous camera to the new one; playing runs the keys on the kernel's
//! animation timer. Saved and loaded as a ".anim" file: "QRVANIM", then one
//! chunk per key (see ZelWriterContext and VelkAnimationCamera).
//! Render thread and commands, under the application's view lock.
class VelkAnimation : public AIS_Animation
{
  QRV_DEFINE_RTTI(VelkAnimation, AIS_Animation)
public:
  //! 0 playing back (or idle), 1 recording.
  enum Mode : int
  {
    Mode_Playback = 0,
    Mode_Recording = 1
  };

  VelkAnimation();
  ~VelkAnimation() override;

  //! Binds to theView in playback mode: last key time 0, last camera a copy
  //! of the view's, then the kernel timer (theStartTime, theSpeed, ...).
  void StartPlayback(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                     bool theToUpdate, bool theToStopTimer);
  //! The same in recording mode.
  void StartRecorder(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                     bool theToUpdate, bool theToStopTimer);

  //! Playback: the kernel's start. Recording: started state, every key
  //! stopped, an update at the timer's time when asked, the timer started.
  void Start(const Standard_Boolean theToUpdate) override;
  //! The kernel's stop, then playback mode.
  void Stop() override;
  //! Playback: the kernel's update. Recording: a changed orientation matrix
  //! (compared bit for bit) adds a key "CAM" from the last camera to the
  //! view's, lasting since the last key, with the eye height; the last key
  //! time becomes thePts in every case.
  Standard_Boolean Update(const Standard_Real thePts) override;

  //! Writes "QRVANIM" and every storable child to a temporary file beside
  //! thePath, renamed over it only on success; a failure (open, a key,
  //! flush or close) returns false with a message and leaves an earlier
  //! file of that name whole.
  bool Save(const TCollection_AsciiString& thePath) const;

  //! Stops, drops every key, reads thePath: keys of known chunks are added
  //! with both cameras first copies of theView's; unknown chunks are
  //! skipped by their size. False with a message naming the file when it
  //! cannot be opened, lacks the magic, or a chunk is unsound (string or
  //! size beyond the bytes left, size below its header, a version-2 key of
  //! another size, non-finite numbers); keys read before stay. Never
  //! allocates beyond the file's size. A header cut
  //! off at the end ends reading with true.
  bool Load(const TCollection_AsciiString& thePath, const quorvane::handle<V3d_View>& theView);

  //! Load() from a seekable stream; theName names it in the messages.
  bool Load(std::istream& theStream, const TCollection_AsciiString& theName, const quorvane::handle<V3d_View>& theView);

  //! Save()'s content: "QRVANIM" and every storable child; false when a key
  //! could not be stored or the stream failed.
  bool Save(std::ostream& theStream) const;

  //! Started and neither paused nor stopped.
  bool IsStarted() const { return myState == AnimationState_Started; }

  const quorvane::handle<V3d_View>& View() const { return myView; }
  Mode RecordMode() const { return myMode; }
  bool IsRecording() const { return myMode == Mode_Recording; }
  const quorvane::handle<Graphic3d_Camera>& LastCamera() const { return myLastCamera; }
  double LastKeyTime() const { return myLastKeyTime; }
  //! Height of the eye above the floor while walking (0 when nobody walks),
  //! copied into every recorded key; set before every timer update.
  double EyeHeight() const { return myEyeHeight; }
  void SetEyeHeight(double theHeight) { myEyeHeight = theHeight; }

protected:
  //! The root draws nothing itself.
  void update(const AIS_AnimationProgress& theProgress) override {}

protected:
  quorvane::handle<V3d_View> myView;
  quorvane::handle<Graphic3d_Camera> myLastCamera;
  double myEyeHeight;
  double myLastKeyTime;
  Mode myMode;
};

#endif
