#include <VelkAnimation.h>
#include <VelkAnimationCamera.h>

#include "../ImportExport/ImportExportTestTools.h"

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
  //! The bytes of a ".anim" file, written by hand (little-endian) so that
  //! the program's writer and reader are judged by an independent encoding.
  struct AnimBytes
  {
    std::string Data;

    AnimBytes& Raw(const std::string& theBytes)
    {
      Data += theBytes;
      return *this;
    }
    AnimBytes& Int(int32_t theValue)
    {
      const uint32_t aBits = uint32_t(theValue);
      for (int aByte = 0; aByte < 4; ++aByte)
        Data += char((aBits >> (8 * aByte)) & 0xFF);
      return *this;
    }
    AnimBytes& Real(double theValue)
    {
      uint64_t aBits = 0;
      std::memcpy(&aBits, &theValue, 8);
      for (int aByte = 0; aByte < 8; ++aByte)
        Data += char((aBits >> (8 * aByte)) & 0xFF);
      return *this;
    }
    AnimBytes& Reals(const std::vector<double>& theValues)
    {
      for (double aValue : theValues)
        Real(aValue);
      return *this;
    }
    //! A chunk whose size is computed from its parts (theSizeDelta spoils it).
    AnimBytes& Chunk(const std::string& theType, const std::string& theId, const std::string& thePayload,
                     int theSizeDelta = 0)
    {
      Int(int32_t(12 + theType.size() + theId.size() + thePayload.size()) + theSizeDelta);
      Int(int32_t(theType.size())).Raw(theType);
      Int(int32_t(theId.size())).Raw(theId);
      return Raw(thePayload);
    }
  };

  std::string reals(const std::vector<double>& theValues)
  {
    return AnimBytes().Reals(theValues).Data;
  }

  //! The 23 numbers of a key from (0, 0, 10) to (10, 0, 0), both looking at the origin.
  std::vector<double> keyValues(double theVersion = 2.0)
  {
    return {theVersion, 0.0, 1.5, 0.0, 0.0,
            0.0, 0.0, 0.0,  0.0, 0.0, 10.0, 0.0, 1.0, 0.0,
            0.0, 0.0, 0.0,  10.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  }

  std::string keyChunk(const std::vector<double>& theValues, const std::string& theId = "CAM")
  {
    return AnimBytes().Chunk("VelkAnimationCamera", theId, reals(theValues)).Data;
  }

  const std::string THE_MAGIC = "QRVANIM";

  struct VelkAnimationTest : public ::testing::Test
  {
    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<V3d_View> myView;
    IETest::TempDir myDir;
    IETest::MessageRecorder myMessages;

    VelkAnimationTest()
    {
      myView = myViewer->CreateView();
      myView->SetWindow(new Aspect_NeutralWindow(400, 300));
      placeCamera(gp_Pnt(0.0, 0.0, 10.0), gp_Dir(0.0, 1.0, 0.0));
    }

    //! The view looks at the origin from theEye.
    void placeCamera(const gp_Pnt& theEye, const gp_Dir& theUp)
    {
      const quorvane::handle<Graphic3d_Camera>& aCam = myView->Camera();
      aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
      aCam->SetEye(theEye);
      aCam->SetUp(theUp);
    }

    std::vector<quorvane::handle<VelkAnimationCamera>> keysOf(const quorvane::handle<VelkAnimation>& theAnim) const
    {
      std::vector<quorvane::handle<VelkAnimationCamera>> aKeys;
      for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(theAnim->Children()); anIter.More();
           anIter.Next())
        aKeys.push_back(quorvane::handle<VelkAnimationCamera>::DownCast(anIter.Value()));
      return aKeys;
    }

    std::vector<double> numbersOf(const quorvane::handle<VelkAnimationCamera>& theKey) const
    {
      NCollection_Array1<double> aValues;
      theKey->Store(aValues);
      return std::vector<double>(&aValues.First(), &aValues.First() + aValues.Length());
    }

    //! One key recorded from the view's camera at 0 s to the camera at 1.5 s.
    quorvane::handle<VelkAnimation> recordOneKey()
    {
      quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
      anAnim->StartRecorder(myView, 0.0, 1.0, false, false);
      placeCamera(gp_Pnt(10.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
      anAnim->Update(1.5);
      anAnim->Stop();
      return anAnim;
    }

    //! Loads theData written to a file; the messages naming that file are counted.
    bool load(const quorvane::handle<VelkAnimation>& theAnim, const std::string& theData, int& theNbFails)
    {
      const std::filesystem::path aPath = myDir.Path() / "case.anim";
      IETest::WriteFile(aPath, theData);
      const int aBefore = myMessages.Count(aPath.string(), Message_Fail);
      const bool isLoaded = theAnim->Load(aPath.string().c_str(), myView);
      theNbFails = myMessages.Count(aPath.string(), Message_Fail) - aBefore;
      return isLoaded;
    }
  };
} // namespace

TEST_F(VelkAnimationTest, RecordingWithoutATurnMakesNoKeyAndSavesTheMagicAlone)
{
  quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
  anAnim->StartRecorder(myView, 0.0, 1.0, false, false);
  EXPECT_TRUE(anAnim->IsRecording());
  anAnim->Update(0.5);
  // a projection change alone is no key
  myView->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  myView->Camera()->SetFOVy(60.0);
  anAnim->Update(1.0);
  anAnim->Stop();
  EXPECT_FALSE(anAnim->IsRecording());
  EXPECT_EQ(anAnim->Children().Length(), 0);

  ASSERT_TRUE(anAnim->Save(myDir("empty.anim")));
  EXPECT_EQ(IETest::ReadFile(myDir.Path() / "empty.anim"), THE_MAGIC);
}

TEST_F(VelkAnimationTest, OneRecordedKeySavesAs225BytesAndReadsBack)
{
  quorvane::handle<VelkAnimation> anAnim = recordOneKey();
  ASSERT_EQ(anAnim->Children().Length(), 1);
  const TCollection_AsciiString aPath = myDir("one.anim");
  ASSERT_TRUE(anAnim->Save(aPath));

  const std::string anExpected = THE_MAGIC + keyChunk(keyValues());
  ASSERT_EQ(anExpected.size(), 225u);
  const std::string aWritten = IETest::ReadFile(aPath.ToCString());
  EXPECT_EQ(aWritten, anExpected);
  EXPECT_EQ(aWritten, IETest::ReadFile(std::filesystem::path(ZELVORA_TEST_DATA) / "anim" / "one_key.anim"));

  quorvane::handle<VelkAnimation> aCopy = new VelkAnimation();
  ASSERT_TRUE(aCopy->Load(aPath, myView));
  const std::vector<quorvane::handle<VelkAnimationCamera>> aKeys = keysOf(aCopy);
  ASSERT_EQ(aKeys.size(), 1u);
  EXPECT_STREQ(aKeys[0]->Name().ToCString(), "CAM");
  EXPECT_EQ(aKeys[0]->View(), myView);
  EXPECT_EQ(numbersOf(aKeys[0]), keyValues());
  ASSERT_TRUE(aCopy->Save(myDir("again.anim")));
  EXPECT_EQ(IETest::ReadFile(myDir.Path() / "again.anim"), anExpected);
  // nothing but the target is left in the folder
  std::set<std::string> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(myDir.Path()))
    aFiles.insert(anEntry.path().filename().string());
  EXPECT_EQ(aFiles, (std::set<std::string>{"again.anim", "one.anim"}));
}

TEST_F(VelkAnimationTest, RecordedKeysFollowTheClockAndTheEyeHeight)
{
  quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
  anAnim->StartRecorder(myView, 0.0, 1.0, false, false);
  anAnim->SetEyeHeight(1.7);
  placeCamera(gp_Pnt(10.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  anAnim->Update(1.0);
  anAnim->Update(2.0); // no turn: no key, but the next key starts here
  anAnim->SetEyeHeight(0.0);
  placeCamera(gp_Pnt(0.0, 10.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  anAnim->Update(3.5);

  const std::vector<quorvane::handle<VelkAnimationCamera>> aKeys = keysOf(anAnim);
  ASSERT_EQ(aKeys.size(), 2u);
  EXPECT_DOUBLE_EQ(aKeys[0]->StartPts(), 0.0);
  EXPECT_DOUBLE_EQ(aKeys[0]->OwnDuration(), 1.0);
  EXPECT_DOUBLE_EQ(aKeys[0]->StartEyeHeight(), 1.7);
  EXPECT_DOUBLE_EQ(aKeys[0]->EndEyeHeight(), 1.7);
  EXPECT_DOUBLE_EQ(aKeys[1]->StartPts(), 2.0);
  EXPECT_DOUBLE_EQ(aKeys[1]->OwnDuration(), 1.5);
  EXPECT_DOUBLE_EQ(aKeys[1]->StartEyeHeight(), 0.0);
  EXPECT_TRUE(aKeys[1]->CameraStart()->Eye().IsEqual(gp_Pnt(10.0, 0.0, 0.0), 1e-12));
  EXPECT_TRUE(aKeys[1]->CameraEnd()->Eye().IsEqual(gp_Pnt(0.0, 10.0, 0.0), 1e-12));
  // the keys hold copies: turning the view does not change them
  placeCamera(gp_Pnt(0.0, -10.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
  EXPECT_TRUE(aKeys[1]->CameraEnd()->Eye().IsEqual(gp_Pnt(0.0, 10.0, 0.0), 1e-12));
  EXPECT_DOUBLE_EQ(anAnim->LastKeyTime(), 3.5);
}

TEST_F(VelkAnimationTest, PlaybackMovesTheViewAlongTheKeysInItsOwnProjection)
{
  quorvane::handle<VelkAnimation> anAnim = recordOneKey();
  // the view changes its projection after recording: playing keeps it
  myView->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  myView->Camera()->SetFOVy(50.0);
  anAnim->StartPlayback(myView, 0.0, 1.0, false, false);
  EXPECT_FALSE(anAnim->IsRecording());

  anAnim->Update(1.5);
  const quorvane::handle<Graphic3d_Camera>& aCam = myView->Camera();
  EXPECT_TRUE(aCam->Eye().IsEqual(gp_Pnt(10.0, 0.0, 0.0), 1e-9));
  EXPECT_TRUE(aCam->Up().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-9));
  EXPECT_FALSE(aCam->IsOrthographic());
  EXPECT_DOUBLE_EQ(aCam->FOVy(), 50.0);

  anAnim->Update(0.75);
  // half-way: a quarter turn halved, at the same distance from the centre
  const gp_XYZ anEye = aCam->Eye().XYZ();
  EXPECT_NEAR(anEye.Modulus(), 10.0, 1e-9);
  EXPECT_NEAR(anEye.X(), anEye.Z(), 1e-9);
  EXPECT_GT(anEye.X(), 1.0);
}

TEST_F(VelkAnimationTest, LoadAcceptsKnownAndUnknownChunks)
{
  struct Case
  {
    const char* Name;
    std::string Data;
    int NbKeys;
  };
  std::vector<double> aZeroUp = keyValues();
  aZeroUp[11] = aZeroUp[12] = aZeroUp[13] = 0.0;
  const std::string aGoodKey = keyChunk(keyValues());
  const std::vector<Case> aCases = {
    {"MagicAlone", THE_MAGIC, 0},
    {"OtherTypesAreSkipped", THE_MAGIC + AnimBytes().Chunk("Other", "x", std::string(50, 'z')).Data
                               + AnimBytes().Chunk("", "", "").Data, 0},
    {"KeyAmongOtherTypes", THE_MAGIC + AnimBytes().Chunk("VelkAnimationCameraX", "", reals(keyValues())).Data
                             + aGoodKey, 1},
    {"NegativeLengthIsAnEmptyString", THE_MAGIC + AnimBytes().Int(16).Int(-1).Int(-7).Raw("abcd").Data, 0},
    {"HeaderCutOffAtTheEnd", THE_MAGIC + aGoodKey + AnimBytes().Int(218).Data.substr(0, 3), 1},
    {"SizeAloneAtTheEnd", THE_MAGIC + aGoodKey + AnimBytes().Int(218).Data, 1},
    {"Version1IsSkipped", THE_MAGIC + keyChunk(keyValues(1.0)), 1},
    {"ShortVersion1IsSkipped", THE_MAGIC + AnimBytes().Chunk("VelkAnimationCamera", "", reals({1.0, 5.0})).Data, 1},
    {"ZeroUpVector", THE_MAGIC + keyChunk(aZeroUp), 1},
    {"EmptyId", THE_MAGIC + keyChunk(keyValues(), ""), 1},
    {"FarButFinite", THE_MAGIC + keyChunk({2.0, -1e99, 1e99, -1e99, 1e99, -9e99, 1, 2, 9e99, 1, 2, 0, 0, 1e-9,
                                            1, 2, 3, 4, 5, 6, 0, 0, -1}), 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
    int aNbFails = 0;
    EXPECT_TRUE(load(anAnim, aCase.Data, aNbFails));
    EXPECT_EQ(aNbFails, 0);
    EXPECT_EQ(anAnim->Children().Length(), aCase.NbKeys);
  }
}

TEST_F(VelkAnimationTest, LoadedKeysTakeWhatTheFileGives)
{
  std::vector<double> aZeroUp = keyValues();
  aZeroUp[11] = aZeroUp[12] = aZeroUp[13] = 0.0;
  const std::string aData = THE_MAGIC + keyChunk(keyValues(1.0), "old") + keyChunk(aZeroUp, "")
                          + keyChunk(keyValues(2.9), "K");
  quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
  int aNbFails = 0;
  ASSERT_TRUE(load(anAnim, aData, aNbFails));
  const std::vector<quorvane::handle<VelkAnimationCamera>> aKeys = keysOf(anAnim);
  ASSERT_EQ(aKeys.size(), 3u);

  // another version: the view's camera at both ends, no time
  EXPECT_STREQ(aKeys[0]->Name().ToCString(), "old");
  EXPECT_DOUBLE_EQ(aKeys[0]->StartPts(), 0.0);
  EXPECT_DOUBLE_EQ(aKeys[0]->OwnDuration(), 0.0);
  for (const quorvane::handle<Graphic3d_Camera>& aCam : {aKeys[0]->CameraStart(), aKeys[0]->CameraEnd()})
  {
    EXPECT_TRUE(aCam->Eye().IsEqual(myView->Camera()->Eye(), 0.0));
    EXPECT_TRUE(aCam->Up().IsEqual(myView->Camera()->Up(), 0.0));
  }

  // a zero up vector stops the restore there: the start keeps the view's
  // up, the end camera stays the view's
  EXPECT_TRUE(aKeys[1]->Name().IsEmpty());
  EXPECT_DOUBLE_EQ(aKeys[1]->OwnDuration(), 1.5);
  EXPECT_TRUE(aKeys[1]->CameraStart()->Eye().IsEqual(gp_Pnt(0.0, 0.0, 10.0), 1e-12));
  EXPECT_TRUE(aKeys[1]->CameraStart()->Up().IsEqual(myView->Camera()->Up(), 0.0));
  EXPECT_TRUE(aKeys[1]->CameraEnd()->Eye().IsEqual(myView->Camera()->Eye(), 0.0));

  // the integer part makes the version
  EXPECT_STREQ(aKeys[2]->Name().ToCString(), "K");
  EXPECT_TRUE(aKeys[2]->CameraEnd()->Eye().IsEqual(gp_Pnt(10.0, 0.0, 0.0), 1e-12));
  EXPECT_TRUE(aKeys[2]->CameraEnd()->Up().IsEqual(gp_Dir(0.0, 0.0, 1.0), 1e-12));
}

TEST_F(VelkAnimationTest, LoadRefusesUnsoundFilesKeepingTheKeysReadBefore)
{
  struct Case
  {
    const char* Name;
    std::string Data;
    int NbKeys; //!< keys read before the fault
  };
  const auto withValue = [](int theIndex, double theValue, int theIndex2 = -1, double theValue2 = 0.0) {
    std::vector<double> aValues = keyValues();
    aValues[size_t(theIndex)] = theValue;
    if (theIndex2 >= 0)
      aValues[size_t(theIndex2)] = theValue2;
    return keyChunk(aValues);
  };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const std::string aGoodKey = keyChunk(keyValues());
  const std::string aKeyPrefix = AnimBytes().Int(218).Int(19).Raw("VelkAnimationCamera").Data;
  const std::vector<Case> aCases = {
    {"Empty", "", 0},
    {"ShorterThanTheMagic", "QRVAN", 0},
    {"WrongMagic", "QRVANIX" + aGoodKey, 0},
    {"TypeLongerThanTheFile", THE_MAGIC + AnimBytes().Int(218).Int(1000000).Raw("Velk").Data, 0},
    {"HugeIdLength", THE_MAGIC + aKeyPrefix + AnimBytes().Int(0x7fffffff).Raw("CAM").Data, 0},
    {"StringCutOff", THE_MAGIC + aKeyPrefix.substr(0, 20), 0},
    {"NegativeSize", THE_MAGIC + AnimBytes().Chunk("Other", "", "", -40).Data + aGoodKey, 0},
    {"ZeroSize", THE_MAGIC + AnimBytes().Int(0).Int(0).Int(0).Data + aGoodKey, 0},
    {"SizeBelowHeader", THE_MAGIC + AnimBytes().Chunk("Other", "id", "abcd", -5).Data + aGoodKey, 0},
    {"SizeBeyondTheFile", THE_MAGIC + aGoodKey + AnimBytes().Chunk("Other", "", "abcd", 1).Data, 1},
    {"HugeSize", THE_MAGIC + AnimBytes().Chunk("Other", "", "", 0x7fffff00).Data, 0},
    {"PayloadShorterThanTheVersion", THE_MAGIC + AnimBytes().Chunk("VelkAnimationCamera", "", "1234").Data, 0},
    {"Version2TooShort", THE_MAGIC + AnimBytes().Chunk("VelkAnimationCamera", "CAM", reals({2.0, 0.0})).Data, 0},
    {"Version2TooLong", THE_MAGIC + aGoodKey
                        + AnimBytes().Chunk("VelkAnimationCamera", "CAM", reals(keyValues()) + "extra").Data, 1},
    {"NaNVersion", THE_MAGIC + withValue(0, aNaN), 0},
    {"NaNStartTime", THE_MAGIC + aGoodKey + withValue(1, aNaN), 1},
    {"InfiniteDuration", THE_MAGIC + withValue(2, anInf), 0},
    {"NaNEyeHeight", THE_MAGIC + withValue(4, -aNaN), 0},
    {"NaNCentre", THE_MAGIC + withValue(6, aNaN), 0},
    {"InfiniteEye", THE_MAGIC + aGoodKey + aGoodKey + withValue(17, -anInf), 2},
    {"NaNUp", THE_MAGIC + withValue(22, aNaN), 0},
    // numbers the kernel counts as infinite: their distance would overflow
    {"EyeTooFarFromTheCentre", THE_MAGIC + withValue(7, -1e308, 10, 1e308), 0},
    {"KernelInfinity", THE_MAGIC + withValue(15, 1e100), 0},
    // cameras that cannot be played: no direction, no roll
    {"EyeOnCentre", THE_MAGIC + aGoodKey + withValue(8, 0.0, 10, 1e-8), 1},
    {"UpAlongDirection", THE_MAGIC + withValue(20, 1.0, 22, 1e-9), 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
    int aNbFails = 0;
    EXPECT_FALSE(load(anAnim, aCase.Data, aNbFails));
    EXPECT_EQ(aNbFails, 1) << "one message naming the file";
    EXPECT_EQ(anAnim->Children().Length(), aCase.NbKeys);
  }
}

TEST_F(VelkAnimationTest, LoadOfAMissingFileFailsAndDropsTheOldKeys)
{
  quorvane::handle<VelkAnimation> anAnim = recordOneKey();
  const TCollection_AsciiString aPath = myDir("missing.anim");
  EXPECT_FALSE(anAnim->Load(aPath, myView));
  EXPECT_EQ(anAnim->Children().Length(), 0);
  EXPECT_EQ(myMessages.Count(aPath.ToCString(), Message_Fail), 1);
}

namespace
{
  //! A key whose writing breaks the stream half-way, as a full disk would.
  class BrokenKey : public VelkAnimationCamera
  {
  public:
    using VelkAnimationCamera::VelkAnimationCamera;
    using VelkAnimationCamera::Store;
    bool Store(std::ostream& theStream, ZelWriterContext&) const override
    {
      theStream.write("VelkAni", 7);
      theStream.setstate(std::ios::badbit);
      return false;
    }
  };
} // namespace

TEST_F(VelkAnimationTest, FailedSaveLeavesTheEarlierFileWhole)
{
  const std::filesystem::path aTarget = myDir.Path() / "path.anim";
  IETest::WriteFile(aTarget, "earlier file");

  quorvane::handle<VelkAnimation> anAnim = recordOneKey();
  anAnim->Add(new BrokenKey("CAM", myView));
  EXPECT_FALSE(anAnim->Save(aTarget.string().c_str()));
  EXPECT_EQ(IETest::ReadFile(aTarget), "earlier file");
  EXPECT_GE(myMessages.Count(aTarget.string(), Message_Fail), 1);
  std::set<std::string> aFiles;
  for (const auto& anEntry : std::filesystem::directory_iterator(myDir.Path()))
    aFiles.insert(anEntry.path().filename().string());
  EXPECT_EQ(aFiles, (std::set<std::string>{"path.anim"})) << "no temporary is left";

  // a folder that refuses new files, as an ordinary user sees it (the
  // superuser may write anywhere)
  const std::filesystem::path aLocked = myDir.Path() / "locked";
  std::filesystem::create_directories(aLocked);
  IETest::WriteFile(aLocked / "path.anim", "earlier file");
  ::chmod(aLocked.c_str(), 0555);
  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    quorvane::handle<VelkAnimation> aGood = recordOneKey();
    ::_exit(aGood->Save((aLocked / "path.anim").string().c_str()) ? 1 : 0);
  }
  int aStatus = 0;
  ASSERT_EQ(::waitpid(aChild, &aStatus, 0), aChild);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << "status " << aStatus;
  EXPECT_EQ(IETest::ReadFile(aLocked / "path.anim"), "earlier file");
}

TEST_F(VelkAnimationTest, StreamRoundTripOfManyKeys)
{
  quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
  anAnim->StartRecorder(myView, 0.0, 1.0, false, false);
  for (int aStep = 1; aStep <= 20; ++aStep)
  {
    const double anAngle = 0.3 * aStep;
    placeCamera(gp_Pnt(10.0 * std::cos(anAngle), 10.0 * std::sin(anAngle), 0.5 * aStep), gp_Dir(0.0, 0.0, 1.0));
    anAnim->SetEyeHeight(0.1 * aStep);
    anAnim->Update(0.25 * aStep);
  }
  anAnim->Stop();
  std::stringstream aStream;
  ASSERT_TRUE(anAnim->Save(aStream));
  EXPECT_EQ(aStream.str().size(), 7u + 20u * 218u);

  quorvane::handle<VelkAnimation> aCopy = new VelkAnimation();
  ASSERT_TRUE(aCopy->Load(aStream, "stream", myView));
  const std::vector<quorvane::handle<VelkAnimationCamera>> aKeys = keysOf(anAnim), aCopies = keysOf(aCopy);
  ASSERT_EQ(aCopies.size(), aKeys.size());
  for (size_t anIndex = 0; anIndex < aKeys.size(); ++anIndex)
  {
    const std::vector<double> anOriginal = numbersOf(aKeys[anIndex]), aRead = numbersOf(aCopies[anIndex]);
    ASSERT_EQ(anOriginal.size(), aRead.size());
    for (size_t aNumber = 0; aNumber < anOriginal.size(); ++aNumber)
      EXPECT_NEAR(anOriginal[aNumber], aRead[aNumber], 1e-12) << anIndex << " " << aNumber;
  }
}
