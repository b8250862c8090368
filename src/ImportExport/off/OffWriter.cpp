#include <off/OffWriter.h>

#include <common/MeshWriterTools.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_CString.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <climits>

namespace
{
  //! Advances the progress by written lines; false on a user break, noted in theIsBreak.
  bool onItems(Message_ProgressSentry& thePSentry, const int theNbItems, bool& theIsBreak)
  {
    thePSentry.Next(double(theNbItems));
    theIsBreak = thePSentry.UserBreak();
    return !theIsBreak;
  }
}

void OffWriter::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XOFF", "write.off.unit", LengthUnit_MM);
}

OffWriter::OffWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
                     const FileFormat theFormat, const ZelExport::PartsFilter theFilter)
: ZelExportMesh(theDoc, theContext, theFormat, theFilter),
  myNbNodes(0),
  myNbElements(0)
{
  myUnitScale = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("xstep.quorvane.unit"),
                                              UnitsTools::StaticOptionUnits("write.off.unit"));
}

void OffWriter::collectInfo()
{
  MeshWriterTools::CountMeshData(myDocument->Document(), myRoots, myExportedIds, myNbNodes, myNbElements);
}

bool OffWriter::perform(const TCollection_AsciiString& thePath,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!checkHasExportedNodes())
    return false;
  collectInfo();
  if (!checkHasMeshData(myNbNodes, myNbElements))
    return false;
  if (myNbNodes > INT_MAX)
  {
    Message::DefaultMessenger()->Send("Too many nodes for one OFF file!\n", Message_Fail);
    return false;
  }

  Standard_CLocaleSentry aLocaleSentry;
  OffWriterContext aContext(thePath);
  if (!aContext.IsOpen())
    return false;
  if (Fprintf(aContext.myFile, "OFF\n%lld %lld 0\n", (long long)myNbNodes, (long long)myNbElements) <= 0)
    return aContext.noteError();

  Message_ProgressSentry aPSentry(theProgress, "Writing binary OFF file", 0.0, 2.0, 1.0);
  if (!writeVertices(aContext, theProgress))
    return aContext.noteError();
  if (aPSentry.UserBreak())
  {
    aContext.Discard();
    return false;
  }
  aPSentry.Next();

  if (!writeIndices(aContext, theProgress))
    return aContext.noteError();
  if (aPSentry.UserBreak())
  {
    aContext.Discard();
    return false;
  }
  if (!aContext.Finish())
    return false;
  aPSentry.Next();
  return true;
}

bool OffWriter::writeVertices(OffWriterContext& theContext,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "Vertex data", 0.0, double(myNbNodes), 1.0);
  bool isBreak = false;
  const double aScale = myUnitScale;
  return MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds,
    [&](const ZelExportFaceIterator& theFace)
    {
      const gp_Trsf& aTrsf = theFace.Transformation();
      const bool hasTrsf = aTrsf.Form() != gp_Identity;
      const int aLower = theFace.NodeLower();
      const MeshWriterTools::LinesStatus aStatus = MeshWriterTools::WriteLines(theContext, theFace.NbNodes(),
        [&](MeshWriterTools::TextBlock& theText, const int theItem)
        {
          gp_Pnt aPnt = theFace.node(aLower + theItem);
          if (hasTrsf)
            aPnt.Transform(aTrsf);
          if (!MeshWriterTools::IsFinite(aPnt.X() * aScale, aPnt.Y() * aScale, aPnt.Z() * aScale))
            return false;
          theText.Float(float(aPnt.X() * aScale)).Char(' ').Float(float(aPnt.Y() * aScale)).Char(' ')
                 .Float(float(aPnt.Z() * aScale)).Char('\n');
          return true;
        },
        [&](const int theNbItems) { return onItems(aPSentry, theNbItems, isBreak); });
      if (aStatus == MeshWriterTools::LinesStatus_Refused)
        MeshWriterTools::SendNonFiniteFail(theContext.myPath);
      return aStatus == MeshWriterTools::LinesStatus_Done || isBreak;
    },
    [&]() { return isBreak || aPSentry.UserBreak(); });
}

bool OffWriter::writeIndices(OffWriterContext& theContext,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "Index data", 0.0, double(myNbElements), 1.0);
  bool isBreak = false;
  int64_t anOffset = 0;
  return MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds,
    [&](const ZelExportFaceIterator& theFace)
    {
      const bool isFlipped = MeshWriterTools::IsFlipped(theFace);
      const int64_t aShift = anOffset - theFace.NodeLower();
      const int aLower = theFace.ElementLower();
      const MeshWriterTools::LinesStatus aStatus = MeshWriterTools::WriteLines(theContext, theFace.NbElements(),
        [&](MeshWriterTools::TextBlock& theText, const int theItem)
        {
          NCollection_Vec4<int> anElem;
          theFace.element(aLower + theItem, anElem);
          if (isFlipped)
            MeshWriterTools::FlipElement(anElem);
          const int aNbCorners = anElem[3] == -1 ? 3 : 4;
          theText.Integer(aNbCorners);
          for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
            theText.Char(' ').Integer(anElem[aCorner] + aShift);
          theText.Char('\n');
          return true;
        },
        [&](const int theNbItems) { return onItems(aPSentry, theNbItems, isBreak); });
      anOffset += theFace.NbNodes();
      return aStatus == MeshWriterTools::LinesStatus_Done || isBreak;
    },
    [&]() { return isBreak || aPSentry.UserBreak(); });
}
