#ifndef AIS_Animation_HeaderFile
#define AIS_Animation_HeaderFile

#include <AIS_AnimationProgress.hxx>
#include <AIS_AnimationTimer.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_Real.hxx>
#include <TCollection_AsciiString.hxx>

//! A timed animation with child animations. Each animation starts at its
//! start time within its parent's timeline and lasts its own duration or
//! the span of its children, whichever is longer; Update(time) moves every
//! child to that time and calls update() with the progress of this one.
class AIS_Animation : public Standard_Transient
{
  QRV_DEFINE_RTTI(AIS_Animation, Standard_Transient)
public:
  explicit AIS_Animation(const TCollection_AsciiString& theAnimationName);
  ~AIS_Animation() override;

  const TCollection_AsciiString& Name() const { return myName; }

  Standard_Real StartPts() const { return myPtsStart; }
  void SetStartPts(const Standard_Real thePtsStart) { myPtsStart = thePtsStart; }

  //! Own duration or the end of the last child, whichever is later.
  Standard_Real Duration() const { return Max(myOwnDuration, myChildrenDuration); }
  //! Recomputes the span of the children.
  void UpdateTotalDuration();
  Standard_Boolean HasOwnDuration() const { return myOwnDuration > 0.0; }
  Standard_Real OwnDuration() const { return myOwnDuration; }
  void SetOwnDuration(const Standard_Real theDuration) { myOwnDuration = theDuration; }

  //! Adds a child (nothing for null or for this animation itself).
  void Add(const quorvane::handle<AIS_Animation>& theAnimation);
  //! Removes every child.
  void Clear();
  //! The first child of that name.
  quorvane::handle<AIS_Animation> Find(const TCollection_AsciiString& theAnimationName) const;
  Standard_Boolean Remove(const quorvane::handle<AIS_Animation>& theAnimation);
  Standard_Boolean Replace(const quorvane::handle<AIS_Animation>& theAnimationOld,
                           const quorvane::handle<AIS_Animation>& theAnimationNew);
  const NCollection_Sequence<quorvane::handle<AIS_Animation>>& Children() const { return myAnimations; }

  //! Starts the playback clock at thePtsStart with thePlaySpeed (a running
  //! clock is restarted only with theToStopTimer) and the animation.
  virtual void StartTimer(const Standard_Real theStartPts,
                          const Standard_Real thePlaySpeed,
                          const Standard_Boolean theToUpdate,
                          const Standard_Boolean theToStopTimer = Standard_False);
  //! Moves the animation to the clock's time; returns that time.
  virtual Standard_Real UpdateTimer();
  Standard_Real ElapsedTime() const { return myTimer.IsNull() ? 0.0 : myTimer->ElapsedTime(); }
  const quorvane::handle<AIS_AnimationTimer>& Timer() const { return myTimer; }
  void SetTimer(const quorvane::handle<AIS_AnimationTimer>& theTimer) { myTimer = theTimer; }

  //! Starts (the children too); with theToUpdate moves at once to the clock's time.
  virtual void Start(const Standard_Boolean theToUpdate);
  virtual void Pause();
  virtual void Stop();
  Standard_Boolean IsStopped() const { return myState == AnimationState_Stopped; }

  //! Moves to thePts in the parent's timeline; false once it is past the end.
  virtual Standard_Boolean Update(const Standard_Real thePts);

protected:
  //! Moves the children, then this animation.
  virtual void updateWithChildren(const AIS_AnimationProgress& thePosition);
  //! What this animation does at a position; nothing here.
  virtual void update(const AIS_AnimationProgress& theProgress) { (void)theProgress; }

  enum AnimationState : int
  {
    AnimationState_Started,
    AnimationState_Stopped,
    AnimationState_Paused
  };

  quorvane::handle<AIS_AnimationTimer> myTimer;
  TCollection_AsciiString myName;
  NCollection_Sequence<quorvane::handle<AIS_Animation>> myAnimations;
  AnimationState myState;
  Standard_Real myPtsStart;
  Standard_Real myOwnDuration;
  Standard_Real myChildrenDuration;
};

#endif
