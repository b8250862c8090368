#include <ImportTool.h>

#include <MeshData_VolumeData.h>
#include <TreeItem.h>
#include <ZelDocumentExplorer.h>

#include <Standard_NotImplemented.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QString>

#include <vector>

namespace
{
  QString nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
    {
      return QString();
    }
    const TCollection_ExtendedString& aText = aName->Get();
    return QString::fromUtf16(aText.ToExtString(), aText.Length());
  }
}

quorvane::handle<CafLabel> ImportTool::makeCafLabel(const ZelDocumentNode& theNode,
                                                    const quorvane::handle<TCollection_HAsciiString>& theId)
{
  quorvane::handle<CafLabel> aLabel = new CafLabel();
  aLabel->Id = theId;
  aLabel->Label = theNode.Label;
  aLabel->RefLabel = theNode.RefLabel;
  aLabel->Location = theNode.Location;
  aLabel->Style = theNode.Style;

  TopoDS_Shape aShape;
  quorvane::handle<MeshData_Data> aMesh;
  if (ZelDocument::IsMeshShape(theNode.RefLabel, aShape, aMesh))
  {
    aLabel->DataSource = aMesh->IsKind(QRV_TYPE(MeshData_VolumeData)) ? VelkPrsDataSource_VolumeMesh
                                                                        : VelkPrsDataSource_Mesh;
    aLabel->Style.MeshId = aMesh->myId;
  }
  return aLabel;
}

NCollection_Sequence<quorvane::handle<CafLabel>> ImportTool::createCafLabels(const quorvane::handle<ZelDocument>& theDoc)
{
  NCollection_Sequence<quorvane::handle<CafLabel>> aLabels;
  if (theDoc.IsNull() || theDoc->Document().IsNull())
    return aLabels;

  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
  for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, 0, theDoc->DefaultStyle()); anExp.More(); anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    if (!aNode.IsAssembly)
      aLabels.Append(makeCafLabel(aNode, new TCollection_HAsciiString(aNode.Id)));
  }
  return aLabels;
}

bool ImportTool::createPresentations(TreeItem* theTreeRoot, NCollection_Sequence<quorvane::handle<CafLabel>>& theLabels,
                                     const quorvane::handle<ZelDocument>& theDoc,
                                     const NCollection_Sequence<TDF_Label>& theRoots,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theTreeRoot == nullptr || theDoc.IsNull() || theDoc->Document().IsNull())
    return true;

  // The item of the assembly met last at each depth: a node at depth d
  // hangs below the one at d - 1 (the tree root at depth 0).
  std::vector<TreeItem*> anAssemblies;
  for (ZelDocumentExplorer anExp(theDoc->Document(), theRoots, 0, theDoc->DefaultStyle()); anExp.More(); anExp.Next())
  {
    if (!theProgress.IsNull() && theProgress->UserBreak())
      return false;
    const ZelDocumentNode& aNode = anExp.Current();
    const int aDepth = anExp.CurrentDepth();
    TreeItem* aParent = aDepth > 0 && aDepth <= int(anAssemblies.size()) ? anAssemblies[size_t(aDepth - 1)]
                                                                         : theTreeRoot;
    const quorvane::handle<TCollection_HAsciiString> anId = new TCollection_HAsciiString(aNode.Id);
    TreeItem* anItem = new TreeItem(nameOf(aNode.RefLabel), nameOf(aNode.Label),
                                    QString::fromLatin1(TDF_Tool::Entry(aNode.Label).ToCString()), anId, aParent);
    if (aNode.IsAssembly)
    {
      anAssemblies.resize(size_t(aDepth) + 1);
      anAssemblies[size_t(aDepth)] = anItem;
    }
    else
    {
      theLabels.Append(makeCafLabel(aNode, anId));
    }
  }
  return true;
}

ImportTool::ImportTool(Zelvora* theApp, const QStringList& theFiles, FileFormat theFormat,
                       const quorvane::handle<ProgressIndicator>& theProgress, bool theToAdd)
: BackgroundTask(theProgress),
  myApp(theApp),
  myFiles(256),
  myRoot(nullptr),
  myToAdd(theToAdd),
  myIsDocChanged(false)
{
  throw Standard_NotImplemented("ImportTool::ImportTool");
}

ImportTool::~ImportTool()
{
  delete myRoot;
}

TaskStatus ImportTool::Perform()
{
  throw Standard_NotImplemented("ImportTool::Perform");
}

TreeItem* ImportTool::TakeObjectTree()
{
  TreeItem* aRoot = myRoot;
  myRoot = nullptr;
  return aRoot;
}

void ImportTool::createPmiPrs()
{
  throw Standard_NotImplemented("ImportTool::createPmiPrs");
}

void ImportTool::createPresentations(TreeItem* theTreeRoot,
                                     NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                                     const quorvane::handle<ZelDocument>& theDoc,
                                     const NCollection_Sequence<TDF_Label>& theRoots,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  throw Standard_NotImplemented("ImportTool::createPresentations");
}
