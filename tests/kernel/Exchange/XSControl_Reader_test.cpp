#include "Exchange_ToyNorm.hxx"

#include <IFSelect_CheckCounter.hxx>
#include <IFSelect_SignCounter.hxx>
#include <XSControl_Reader.hxx>
#include <XSControl_Writer.hxx>
#include <XSAlgo.hxx>
#include <Message.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
  class ToyFile
  {
  public:
    ToyFile(const std::string& theName, const std::string& theContent)
    : myPath(::testing::TempDir() + theName)
    {
      std::ofstream aStream(myPath);
      aStream << theContent;
    }
    ~ToyFile() { std::remove(myPath.c_str()); }
    const char* Path() const { return myPath.c_str(); }

  private:
    std::string myPath;
  };

  //! Collects what is sent to it.
  class CollectingPrinter : public Message_Printer
  {
  public:
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity, const Standard_Boolean theToPutEol) const override
    {
      myText += TCollection_AsciiString(theString).ToCString();
      if (theToPutEol)
        myText += "\n";
    }
    mutable std::string myText;
  };

  const char* const THE_ASSEMBLY = "TOY 1\n"
                                   "P a 0 0 0\n"
                                   "P b 1 0 0\n"
                                   "P warn1 2 0 0\n"
                                   "P fail1 3 0 0\n"
                                   "G sub a b\n"
                                   "G top sub sub warn1\n"
                                   "P alone 9 9 9\n"
                                   "G rejected fail1\n"
                                   "X unknown record\n"
                                   "P broken 1 x\n";
}

TEST(XSControl_Reader, ReadsTransfersRootsAndReportsChecks)
{
  ToyController::Init();
  ToyFile aFile("toy_assembly.toy", THE_ASSEMBLY);
  XSControl_Reader aReader("TOY");
  ASSERT_STREQ(aReader.WS()->SelectedNorm(Standard_True), "TOY");
  ASSERT_EQ(aReader.ReadFile(aFile.Path()), IFSelect_RetDone);
  ASSERT_FALSE(aReader.Model().IsNull());
  EXPECT_EQ(aReader.Model()->NbEntities(), 10);

  // Roots: entities nobody refers to that the actor recognises (not the
  // unknown record).
  ASSERT_EQ(aReader.NbRootsForTransfer(), 4);
  EXPECT_EQ(quorvane::handle<ToyEntity>::DownCast(aReader.RootForTransfer(1))->Name, "top");
  EXPECT_TRUE(aReader.RootForTransfer(5).IsNull());

  // The rejected group gives no shape; the broken point transfers.
  EXPECT_EQ(aReader.TransferRoots(), 3);
  ASSERT_EQ(aReader.NbShapes(), 3);
  const TopoDS_Shape aTop = aReader.Shape(1);
  ASSERT_EQ(aTop.ShapeType(), TopAbs_COMPOUND);
  EXPECT_EQ(aTop.NbChildren(), 3);
  EXPECT_EQ(aReader.Shape(2).ShapeType(), TopAbs_VERTEX);
  EXPECT_EQ(aReader.OneShape().NbChildren(), 3);

  Standard_Integer aNbMapped = 0, aNbWithResult = 0, aNbWithFail = 0;
  aReader.GetStatsTransfer(nullptr, aNbMapped, aNbWithResult, aNbWithFail);
  // The unknown record is not transferred, the rejected group leaves no
  // entry (no result, no message) while its refused point keeps its fail.
  EXPECT_EQ(aNbMapped, 8);
  EXPECT_EQ(aNbWithResult, 7);
  EXPECT_EQ(aNbWithFail, 1);

  // Loading checks: the broken point and the unknown record.
  Interface_CheckIterator aLoad = aReader.WS()->ModelCheckList(Standard_False);
  EXPECT_EQ(aLoad.Check(10)->NbFails(), 1);
  EXPECT_STREQ(aLoad.Check(10)->CFail(1, Standard_False), "Bad coordinates of a point");
  EXPECT_TRUE(aReader.Model()->IsUnknownEntity(9));

  // The transfer checks, numbered by entity.
  Interface_CheckIterator aTransfer = aReader.WS()->TransferReader()->CheckList();
  EXPECT_EQ(aTransfer.Check(3)->NbWarnings(), 1);
  EXPECT_EQ(aTransfer.Check(4)->NbFails(), 1);

  // Counting the fails by message, as a report does.
  quorvane::handle<IFSelect_CheckCounter> aCounter = new IFSelect_CheckCounter();
  aCounter->Analyse(aTransfer, aReader.Model(), Standard_True, Standard_False);
  const quorvane::handle<TColStd_HSequenceOfHAsciiString> aSigns = aCounter->List("");
  ASSERT_EQ(aSigns->Length(), 2);
  EXPECT_EQ(aSigns->Value(1)->String(), "F:ToyPoint: Point refused");
  EXPECT_EQ(aSigns->Value(2)->String(), "W:ToyPoint: Point accepted with reservations");
  EXPECT_EQ(aCounter->List("F:")->Length(), 1);

  // The reader's own printing of the transfer checks, counted by message.
  {
    quorvane::handle<CollectingPrinter> aDefault = new CollectingPrinter();
    Message::DefaultMessenger()->AddPrinter(aDefault);
    aReader.PrintCheckTransfer(Standard_False, IFSelect_CountByItem);
    Message::DefaultMessenger()->RemovePrinter(aDefault);
    EXPECT_NE(aDefault->myText.find("F:ToyPoint: Point refused"), std::string::npos) << aDefault->myText;
    EXPECT_NE(aDefault->myText.find("W:ToyPoint: Point accepted with reservations"), std::string::npos);
  }

  quorvane::handle<CollectingPrinter> aPrinter = new CollectingPrinter();
  quorvane::handle<Message_Messenger> aMessenger = new Message_Messenger(aPrinter);
  aCounter->SetName("TOY Translator Failures for 'toy_assembly.toy'");
  aCounter->PrintList(aMessenger, aReader.Model(), IFSelect_CountByItem);
  EXPECT_NE(aPrinter->myText.find("TOY Translator Failures for 'toy_assembly.toy'"), std::string::npos);
  EXPECT_NE(aPrinter->myText.find("     1\tF:ToyPoint: Point refused"), std::string::npos);
}

TEST(XSControl_Reader, ReadingFailuresKeepTheFormerModel)
{
  ToyController::Init();
  ToyFile aGood("toy_good.toy", "TOY 1\nP a 0 0 0\n");
  ToyFile aWrong("toy_wrong.toy", "not a toy file\n");
  XSControl_Reader aReader("TOY");
  ASSERT_EQ(aReader.ReadFile(aGood.Path()), IFSelect_RetDone);
  const quorvane::handle<Interface_InterfaceModel> aModel = aReader.Model();

  struct Row
  {
    const char* Name;
    std::string Path;
    IFSelect_ReturnStatus Status;
  };
  const Row aRows[] = {
    { "missing file", ::testing::TempDir() + "no_such_file.toy", IFSelect_RetError },
    { "wrong content", aWrong.Path(), IFSelect_RetError },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    EXPECT_EQ(aReader.ReadFile(aRow.Path.c_str()), aRow.Status);
    EXPECT_EQ(aReader.Model(), aModel);
  }
  // Without a norm nothing is read.
  XSControl_Reader aBare;
  EXPECT_EQ(aBare.ReadFile(aGood.Path()), IFSelect_RetVoid);
  EXPECT_EQ(aBare.NbRootsForTransfer(), 0);
  EXPECT_FALSE(aBare.SetNorm("NO-SUCH-NORM"));
}

TEST(XSControl_Writer, WritesShapesThroughTheNormAndReadsThemBack)
{
  ToyController::Init();
  XSAlgo::Init();
  BRep_Builder aBuilder;
  TopoDS_Vertex v1, v2;
  aBuilder.MakeVertex(v1, gp_Pnt(1.0, 2.0, 3.0), 1.0e-7);
  aBuilder.MakeVertex(v2, gp_Pnt(4.0, 5.0, 6.0), 1.0e-7);
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, v1);
  aBuilder.Add(aCompound, v2);
  aBuilder.Add(aCompound, v1);

  XSControl_Writer aWriter("TOY");
  ASSERT_FALSE(aWriter.Model().IsNull());
  EXPECT_EQ(aWriter.TransferShape(aCompound), IFSelect_RetDone);
  // The shared vertex is one entity.
  EXPECT_EQ(aWriter.Model()->NbEntities(), 3);
  const quorvane::handle<Transfer_FinderProcess> aProcess = aWriter.WS()->TransferWriter()->FinderProcess();
  EXPECT_FALSE(TransferBRep::TransientFromShape(aProcess, v1).IsNull());
  EXPECT_EQ(TransferBRep::ShapeMapper(aProcess, v1)->Value().IsSame(v1), Standard_True);
  EXPECT_EQ(aProcess->MapIndex(TransferBRep::ShapeMapper(aProcess, v1.Reversed())), aProcess->MapIndex(new TransferBRep_ShapeMapper(v1)));

  // A shape the actor does not write fails.
  TopoDS_Edge anEdge;
  aBuilder.MakeEdge(anEdge);
  EXPECT_EQ(aWriter.TransferShape(anEdge), IFSelect_RetFail);
  EXPECT_EQ(aWriter.TransferShape(TopoDS_Shape()), IFSelect_RetVoid);
  EXPECT_EQ(aWriter.WS()->TransferWriteCheckList().Status(), Interface_CheckFail);

  const std::string aPath = ::testing::TempDir() + "toy_written.toy";
  ASSERT_EQ(aWriter.WriteFile(aPath.c_str()), IFSelect_RetDone);
  EXPECT_EQ(aWriter.WriteFile((::testing::TempDir() + "no_such_folder/x.toy").c_str()), IFSelect_RetFail);
  EXPECT_EQ(aWriter.WS()->LastRunCheckList().Status(), Interface_CheckFail);

  XSControl_Reader aReader("TOY");
  ASSERT_EQ(aReader.ReadFile(aPath.c_str()), IFSelect_RetDone);
  ASSERT_EQ(aReader.TransferRoots(), 1);
  const TopoDS_Shape aRead = aReader.Shape(1);
  ASSERT_EQ(aRead.NbChildren(), 3);
  TopoDS_Iterator anIter(aRead);
  EXPECT_NEAR(BRep_Tool::Pnt(TopoDS::Vertex(anIter.Value())).Z(), 3.0, 1.0e-12);
  std::remove(aPath.c_str());
}

TEST(XSControl_Controller, RecordsNormsAndCustomisesSessions)
{
  ToyController::Init();
  const quorvane::handle<XSControl_Controller> aShort = XSControl_Controller::Recorded("TOY");
  ASSERT_FALSE(aShort.IsNull());
  EXPECT_EQ(aShort, XSControl_Controller::Recorded("Toy norm"));
  EXPECT_TRUE(XSControl_Controller::Recorded("toy").IsNull());
  EXPECT_STREQ(aShort->Name(), "Toy norm");
  EXPECT_TRUE(aShort->RecognizeWriteShape(TopoDS_Compound()) == Standard_False);

  quorvane::handle<ToyController> aController = new ToyController();
  aController->SetNames("Toy norm with items", "TOYI");
  const quorvane::handle<IFSelect_SignCounter> aCounter = new IFSelect_SignCounter(Standard_False, Standard_True);
  aController->AddSessionItem(aCounter, "toy-types");
  aController->AutoRecord();
  quorvane::handle<XSControl_WorkSession> aSession = new XSControl_WorkSession();
  ASSERT_TRUE(aSession->SelectNorm("TOYI"));
  EXPECT_EQ(aSession->NamedItem("toy-types"), aCounter);
  EXPECT_FALSE(aSession->IsActive(aCounter));
  EXPECT_EQ(aSession->NormAdaptor(), aController);
  EXPECT_EQ(aSession->Protocol(), ToyNormProtocol());

  aController->SetModeWrite(0, 2);
  aController->SetModeWriteHelp(1, "faceted");
  EXPECT_TRUE(aController->IsModeWrite(2));
  EXPECT_FALSE(aController->IsModeWrite(3));
  EXPECT_STREQ(aController->ModeWriteHelp(1), "faceted");
  Standard_Integer aMin = 0, aMax = 0;
  EXPECT_FALSE(aController->ModeWriteBounds(aMin, aMax, Standard_False));
  EXPECT_GT(aController->TracedStatics().Length(), 0);
}

TEST(XSAlgo_AlgoContainer, ProcessingKeepsTheShapeAndItsResults)
{
  XSAlgo::Init();
  const quorvane::handle<XSAlgo_AlgoContainer> aContainer = XSAlgo::AlgoContainer();
  ASSERT_FALSE(aContainer.IsNull());
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, gp_Pnt(1.0, 0.0, 0.0), 1.0e-7);
  quorvane::handle<Standard_Transient> anInfo;
  const TopoDS_Shape aProcessed =
    aContainer->ProcessShape(aVertex, 1.0e-7, 1.0, "read.xt.resource.name", "read.xt.sequence", anInfo);
  EXPECT_TRUE(aProcessed.IsEqual(aVertex));
  EXPECT_FALSE(anInfo.IsNull());

  // Merging the history of an unchanged shape leaves the results as they are.
  quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
  const quorvane::handle<Standard_Transient> anEntity = new ToyPoint();
  TransferBRep::SetShapeResult(aProcess, anEntity, aVertex);
  aContainer->MergeTransferInfo(aProcess, anInfo, 1);
  EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, anEntity).IsEqual(aVertex));

  // A replacement container is used from then on.
  quorvane::handle<XSAlgo_AlgoContainer> anOther = new XSAlgo_AlgoContainer();
  XSAlgo::SetAlgoContainer(anOther);
  EXPECT_EQ(XSAlgo::AlgoContainer(), anOther);
  XSAlgo::SetAlgoContainer(aContainer);
}
