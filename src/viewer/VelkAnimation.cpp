#include "VelkAnimation.h"

#include <VelkAnimationCamera.h>
#include <ZelReaderContext.h>
#include <ZelStorableObject.h>
#include <ZelWriterContext.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>

#include <cstring>
#include <fstream>

namespace
{
  //! The first bytes of every camera path file.
  const char THE_MAGIC[] = "QRVANIM";
  const int THE_MAGIC_LENGTH = 7;
} // namespace

VelkAnimation::VelkAnimation()
: AIS_Animation("ROOT_ANIMATION"),
  myLastCamera(new Graphic3d_Camera()),
  myEyeHeight(0.0),
  myLastKeyTime(0.0),
  myMode(Mode_Playback)
{
}

VelkAnimation::~VelkAnimation() {}

void VelkAnimation::StartPlayback(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                                  bool theToUpdate, bool theToStopTimer)
{
  myLastKeyTime = 0.0;
  myView = theView;
  myMode = Mode_Playback;
  myLastCamera = theView.IsNull() ? new Graphic3d_Camera() : new Graphic3d_Camera(theView->Camera());
  AIS_Animation::StartTimer(theStartTime, theSpeed, theToUpdate, theToStopTimer);
}

void VelkAnimation::StartRecorder(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                                  bool theToUpdate, bool theToStopTimer)
{
  myLastKeyTime = 0.0;
  myView = theView;
  myMode = Mode_Recording;
  myLastCamera = theView.IsNull() ? new Graphic3d_Camera() : new Graphic3d_Camera(theView->Camera());
  AIS_Animation::StartTimer(theStartTime, theSpeed, theToUpdate, theToStopTimer);
}

void VelkAnimation::Start(const Standard_Boolean theToUpdate)
{
  if (myMode != Mode_Recording)
  {
    AIS_Animation::Start(theToUpdate);
    // playing on after a pause runs the clock again
    if (!myTimer.IsNull())
      myTimer->Start();
    return;
  }

  // Recording plays nothing: the keys stay where they are.
  myState = AnimationState_Started;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
    anIter.Value()->Stop();
  if (myTimer.IsNull())
    myTimer = new AIS_AnimationTimer();
  if (theToUpdate)
    Update(myTimer->ElapsedTime());
  myTimer->Start();
}

void VelkAnimation::Stop()
{
  AIS_Animation::Stop();
  myMode = Mode_Playback;
}

Standard_Boolean VelkAnimation::Update(const Standard_Real thePts)
{
  if (myMode != Mode_Recording)
    return AIS_Animation::Update(thePts);

  if (!myView.IsNull())
  {
    // Bit for bit: only a real turn or move of the camera makes a key, a
    // projection change alone does not.
    const quorvane::handle<Graphic3d_Camera>& aViewCamera = myView->Camera();
    if (std::memcmp(myLastCamera->OrientationMatrix().GetData(), aViewCamera->OrientationMatrix().GetData(),
                    16 * sizeof(double))
        != 0)
    {
      quorvane::handle<VelkAnimationCamera> aKey = new VelkAnimationCamera("CAM", myView);
      aKey->SetStartPts(myLastKeyTime);
      aKey->SetOwnDuration(thePts - myLastKeyTime);
      aKey->SetStartEyeHeight(myEyeHeight);
      aKey->SetEndEyeHeight(myEyeHeight);
      aKey->SetCameraStart(new Graphic3d_Camera(myLastCamera));
      aKey->SetCameraEnd(new Graphic3d_Camera(aViewCamera));
      myLastCamera->Copy(aViewCamera);
      Add(aKey);
    }
  }
  myLastKeyTime = thePts;
  return Standard_True;
}

bool VelkAnimation::Save(std::ostream& theStream) const
{
  theStream.write(THE_MAGIC, THE_MAGIC_LENGTH);
  ZelWriterContext aContext;
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(myAnimations); anIter.More(); anIter.Next())
  {
    const ZelStorableObject* aStorable = dynamic_cast<const ZelStorableObject*>(anIter.Value().get());
    if (aStorable != nullptr && !aStorable->Store(theStream, aContext))
      return false;
  }
  return theStream.good();
}

bool VelkAnimation::Save(const TCollection_AsciiString& thePath) const
{
  TCollection_AsciiString anError;
  if (OSD_FileTransaction::WriteFile(thePath, [this](std::ostream& theStream) { return Save(theStream); }, anError))
    return true;
  Message::DefaultMessenger()->Send(
    !anError.IsEmpty() ? anError : TCollection_AsciiString("Camera animation file '") + thePath + "' cannot be written",
    Message_Fail);
  return false;
}

bool VelkAnimation::Load(const TCollection_AsciiString& thePath, const quorvane::handle<V3d_View>& theView)
{
  Stop();
  Clear();
  std::ifstream aStream;
  OSD_OpenStream(aStream, thePath, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
  {
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Camera animation file '") + thePath + "' cannot be opened", Message_Fail);
    return false;
  }
  return Load(aStream, thePath, theView);
}

bool VelkAnimation::Load(std::istream& theStream, const TCollection_AsciiString& theName,
                         const quorvane::handle<V3d_View>& theView)
{
  Stop();
  Clear();
  quorvane::handle<ZelReaderContext> aContext = new ZelReaderContext();
  aContext->Allocate(4096);
  std::memset(aContext->ChangeData(), 0, aContext->Size());
  if (!theStream.read(reinterpret_cast<char*>(aContext->ChangeData()), THE_MAGIC_LENGTH)
      || std::memcmp(aContext->Data(), THE_MAGIC, THE_MAGIC_LENGTH) != 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + theName + "' is not a camera animation file",
                                      Message_Fail);
    return false;
  }

  for (;;)
  {
    if (!aContext->RestoreChunkHeader(theStream))
    {
      if (aContext->Error().IsEmpty())
        return true; // the end of the file, or a header cut off there
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Camera animation file '") + theName
                                          + "' is broken: " + aContext->Error(),
                                        Message_Fail);
      return false;
    }

    if (aContext->ChunkTypeName() != VelkAnimationCamera::STORABLE_TYPE)
    {
      // the header check keeps this skip forward and within the file
      theStream.seekg(aContext->ChunkPayloadSize(), std::ios::cur);
      continue;
    }

    quorvane::handle<VelkAnimationCamera> aKey = new VelkAnimationCamera("", theView);
    aKey->SetCameraStart(theView.IsNull() ? new Graphic3d_Camera() : new Graphic3d_Camera(theView->Camera()));
    aKey->SetCameraEnd(theView.IsNull() ? new Graphic3d_Camera() : new Graphic3d_Camera(theView->Camera()));
    if (!aKey->Restore(theStream, *aContext))
    {
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString("Camera animation file '") + theName + "' is broken: "
          + (aContext->Error().IsEmpty() ? TCollection_AsciiString("a camera key is cut off") : aContext->Error()),
        Message_Fail);
      return false;
    }
    Add(aKey);
  }
}
