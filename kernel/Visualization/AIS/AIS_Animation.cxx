#include <AIS_Animation.hxx>

AIS_Animation::AIS_Animation(const TCollection_AsciiString& theAnimationName)
: myName(theAnimationName),
  myState(AnimationState_Stopped),
  myPtsStart(0.0),
  myOwnDuration(0.0),
  myChildrenDuration(0.0)
{
}

AIS_Animation::~AIS_Animation()
{
  Clear();
}

void AIS_Animation::Add(const quorvane::handle<AIS_Animation>& theAnimation)
{
  if (theAnimation.IsNull() || theAnimation == this)
    return;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == theAnimation)
    {
      UpdateTotalDuration();
      return;
    }
  }
  myAnimations.Append(theAnimation);
  UpdateTotalDuration();
}

void AIS_Animation::Clear()
{
  myAnimations.Clear();
  myChildrenDuration = 0.0;
}

quorvane::handle<AIS_Animation> AIS_Animation::Find(const TCollection_AsciiString& theAnimationName) const
{
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->Name() == theAnimationName)
      return anIter.Value();
  }
  return quorvane::handle<AIS_Animation>();
}

Standard_Boolean AIS_Animation::Remove(const quorvane::handle<AIS_Animation>& theAnimation)
{
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == theAnimation)
    {
      myAnimations.Remove(anIter);
      UpdateTotalDuration();
      return Standard_True;
    }
  }
  return Standard_False;
}

Standard_Boolean AIS_Animation::Replace(const quorvane::handle<AIS_Animation>& theAnimationOld,
                                       const quorvane::handle<AIS_Animation>& theAnimationNew)
{
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
  {
    if (anIter.Value() == theAnimationOld)
    {
      anIter.ChangeValue() = theAnimationNew;
      UpdateTotalDuration();
      return Standard_True;
    }
  }
  return Standard_False;
}

void AIS_Animation::UpdateTotalDuration()
{
  myChildrenDuration = 0.0;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    myChildrenDuration = Max(myChildrenDuration, anIter.Value()->StartPts() + anIter.Value()->Duration());
}

void AIS_Animation::StartTimer(const Standard_Real theStartPts,
                               const Standard_Real thePlaySpeed,
                               const Standard_Boolean theToUpdate,
                               const Standard_Boolean theToStopTimer)
{
  if (myTimer.IsNull())
    myTimer = new AIS_AnimationTimer();
  const Standard_Boolean wasRunning = myTimer->IsStarted();
  if (!wasRunning || theToStopTimer)
  {
    myTimer->Stop();
    myTimer->Seek(theStartPts);
  }
  myTimer->SetPlaybackSpeed(thePlaySpeed);
  myTimer->Start();
  Start(theToUpdate);
}

Standard_Real AIS_Animation::UpdateTimer()
{
  if (myTimer.IsNull())
    return 0.0;
  const Standard_Real anElapsed = myTimer->ElapsedTime();
  Update(anElapsed);
  return anElapsed;
}

void AIS_Animation::Start(const Standard_Boolean theToUpdate)
{
  UpdateTotalDuration();
  myState = AnimationState_Started;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    anIter.Value()->Start(Standard_False);
  if (theToUpdate)
    Update(myTimer.IsNull() ? 0.0 : myTimer->ElapsedTime());
}

void AIS_Animation::Pause()
{
  myState = AnimationState_Paused;
  if (!myTimer.IsNull())
    myTimer->Pause();
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    anIter.Value()->Pause();
}

void AIS_Animation::Stop()
{
  myState = AnimationState_Stopped;
  if (!myTimer.IsNull())
  {
    // A stopped clock stays at the position reached, within the animation.
    const Standard_Real anElapsed = myTimer->ElapsedTime();
    myTimer->Stop();
    myTimer->Seek(Min(Duration(), anElapsed));
  }
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    anIter.Value()->Stop();
}

Standard_Boolean AIS_Animation::Update(const Standard_Real thePts)
{
  AIS_AnimationProgress aPosition;
  aPosition.Pts = thePts;
  aPosition.LocalPts = thePts - myPtsStart;
  aPosition.LocalNormalized = HasOwnDuration() ? aPosition.LocalPts / myOwnDuration : 0.0;
  aPosition.LocalNormalized = Min(1.0, Max(0.0, aPosition.LocalNormalized));
  updateWithChildren(aPosition);
  return thePts < myPtsStart + Duration();
}

void AIS_Animation::updateWithChildren(const AIS_AnimationProgress& thePosition)
{
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    anIter.Value()->Update(thePosition.LocalPts);
  if (HasOwnDuration())
    update(thePosition);
}
