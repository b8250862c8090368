// Exchange framework at file sizes: transfer of a model's entities through a
// transient process, models filled with their references, VRML output of a
// meshed document.
#include <BRep_Builder.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Poly_Triangulation.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <VrmlAPI_Writer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace
{
  //! A node of a tree of entities: leaves become vertices, inner nodes
  //! compounds of their children's shapes.
  class BenchEntity : public Standard_Transient
  {
  public:
    std::vector<quorvane::handle<BenchEntity>> Children;
    double X = 0.0;
  };

  class BenchModel : public Interface_InterfaceModel
  {
  public:
    void ClearHeader() override {}
    void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>&) override {}
    quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new BenchModel(); }
    void DumpHeader(const quorvane::handle<Message_Messenger>&, const Standard_Integer) const override {}
    void PrintLabel(const quorvane::handle<Standard_Transient>&, const quorvane::handle<Message_Messenger>&) const override {}
    quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>&) const override
    {
      return new TCollection_HAsciiString("bench");
    }
  };

  class BenchProtocol : public Interface_Protocol
  {
  public:
    Standard_Integer NbResources() const override { return 0; }
    quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
    Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>&) const override { return 1; }
    quorvane::handle<Interface_InterfaceModel> NewModel() const override { return new BenchModel(); }
    Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>&) const override { return Standard_True; }
    quorvane::handle<Standard_Transient> UnknownEntity() const override { return nullptr; }
    Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>&) const override { return Standard_False; }
  };

  class BenchModule : public Interface_GeneralModule
  {
  public:
    void FillSharedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>& theEntity,
                        Interface_EntityIterator& theIterator) const override
    {
      for (const auto& aChild : static_cast<const BenchEntity*>(theEntity.get())->Children)
        theIterator.AddItem(aChild);
    }
    void CheckCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&, const Interface_ShareTool&,
                   quorvane::handle<Interface_Check>&) const override {}
    Standard_Boolean NewVoid(const Standard_Integer, quorvane::handle<Standard_Transient>&) const override
    {
      return Standard_False;
    }
    void CopyCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&,
                  const quorvane::handle<Standard_Transient>&, Interface_CopyTool&) const override {}
  };

  class BenchActor : public Transfer_ActorOfTransientProcess
  {
  public:
    quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                               const quorvane::handle<Transfer_TransientProcess>& theProcess) override
    {
      const BenchEntity* anEntity = static_cast<const BenchEntity*>(theStart.get());
      if (anEntity->Children.empty())
      {
        TopoDS_Vertex aVertex;
        BRep_Builder().MakeVertex(aVertex, gp_Pnt(anEntity->X, 0.0, 0.0), 1.0e-7);
        return new TransferBRep_ShapeBinder(aVertex);
      }
      TopoDS_Compound aCompound;
      BRep_Builder().MakeCompound(aCompound);
      for (const auto& aChild : anEntity->Children)
      {
        const TopoDS_Shape aShape = TransferBRep::ShapeResult(theProcess->Transferring(aChild));
        if (!aShape.IsNull())
          BRep_Builder().Add(aCompound, aShape);
      }
      return new TransferBRep_ShapeBinder(aCompound);
    }
  };

  quorvane::handle<BenchProtocol> protocol()
  {
    static quorvane::handle<BenchProtocol> THE_PROTOCOL;
    if (THE_PROTOCOL.IsNull())
    {
      THE_PROTOCOL = new BenchProtocol();
      Interface_GeneralLib::SetGlobal(new BenchModule(), THE_PROTOCOL);
    }
    return THE_PROTOCOL;
  }

  //! A root with theNbGroups groups of 16 leaves each.
  quorvane::handle<BenchEntity> makeTree(const int theNbGroups)
  {
    quorvane::handle<BenchEntity> aRoot = new BenchEntity();
    for (int g = 0; g < theNbGroups; ++g)
    {
      quorvane::handle<BenchEntity> aGroup = new BenchEntity();
      for (int i = 0; i < 16; ++i)
      {
        quorvane::handle<BenchEntity> aLeaf = new BenchEntity();
        aLeaf->X = g * 16 + i;
        aGroup->Children.push_back(aLeaf);
      }
      aRoot->Children.push_back(aGroup);
    }
    return aRoot;
  }

  void BM_ModelAddWithRefs(benchmark::State& theState)
  {
    const quorvane::handle<BenchEntity> aTree = makeTree(int(theState.range(0)));
    for (auto _ : theState)
    {
      quorvane::handle<BenchModel> aModel = new BenchModel();
      aModel->AddWithRefs(aTree, protocol());
      benchmark::DoNotOptimize(aModel->NbEntities());
    }
    theState.SetItemsProcessed(theState.iterations() * theState.range(0) * 17);
  }
  BENCHMARK(BM_ModelAddWithRefs)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

  void BM_TransientProcessTransfer(benchmark::State& theState)
  {
    const quorvane::handle<BenchEntity> aTree = makeTree(int(theState.range(0)));
    quorvane::handle<BenchModel> aModel = new BenchModel();
    aModel->AddWithRefs(aTree, protocol());
    for (auto _ : theState)
    {
      quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess(aModel->NbEntities());
      aProcess->SetModel(aModel);
      aProcess->SetActor(new BenchActor());
      aProcess->Transferring(aTree);
      benchmark::DoNotOptimize(aProcess->NbMapped());
    }
    theState.SetItemsProcessed(theState.iterations() * aModel->NbEntities());
  }
  BENCHMARK(BM_TransientProcessTransfer)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

  //! A grid of theNbCells x theNbCells quads as one meshed face with normals.
  TopoDS_Face makeGrid(const int theNbCells)
  {
    const int aNbRow = theNbCells + 1;
    quorvane::handle<Poly_Triangulation> aMesh =
      new Poly_Triangulation(aNbRow * aNbRow, 2 * theNbCells * theNbCells, Standard_False, Standard_True);
    for (int j = 0; j < aNbRow; ++j)
    {
      for (int i = 0; i < aNbRow; ++i)
      {
        aMesh->SetNode(j * aNbRow + i + 1, gp_Pnt(i, j, std::sin(0.1 * i) * std::cos(0.1 * j)));
        aMesh->SetNormal(j * aNbRow + i + 1, gp_Dir(0, 0, 1));
      }
    }
    int aTri = 1;
    for (int j = 0; j < theNbCells; ++j)
    {
      for (int i = 0; i < theNbCells; ++i)
      {
        const int n = j * aNbRow + i + 1;
        aMesh->SetTriangle(aTri++, Poly_Triangle(n, n + 1, n + aNbRow + 1));
        aMesh->SetTriangle(aTri++, Poly_Triangle(n, n + aNbRow + 1, n + aNbRow));
      }
    }
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aMesh);
    return aFace;
  }

  void BM_VrmlWriteDocument(benchmark::State& theState)
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    const TDF_Label aPart = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->AddShape(makeGrid(int(theState.range(0))));
    XCAFDoc_DocumentTool::ColorTool(aDocument->Main())->SetColor(aPart, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
    VrmlAPI_Writer aWriter;
    size_t aBytes = 0;
    for (auto _ : theState)
    {
      std::ostringstream aStream;
      aWriter.WriteDoc(aDocument, aStream, 0.001);
      aBytes = aStream.str().size();
      benchmark::DoNotOptimize(aBytes);
    }
    theState.SetItemsProcessed(theState.iterations() * 2 * theState.range(0) * theState.range(0));
    theState.counters["bytes"] = double(aBytes);
  }
  BENCHMARK(BM_VrmlWriteDocument)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
