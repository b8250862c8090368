#ifndef CmdTestItem_HeaderFile
#define CmdTestItem_HeaderFile

// What the commands' tests run them on: an application item made of an
// offscreen viewer, a document, the tree and display models and a Qt Quick
// item, recording every item operation and signal a command calls, and
// whether the item's lock was held by the command at that moment.

#include "../viewer/VelkViewer_TestTools.h"

#include <CmdAppItem.h>
#include <CmdOptionHost.h>
#include <DisplayModel.h>
#include <TreeModel.h>
#include <ZelDocument.h>

#include <MeshData_Data.h>
#include <MeshData_ScalarProperty.h>

#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QGuiApplication>
#include <QMutex>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CmdTest
{
  //! One GUI application object (offscreen) for the whole test binary.
  inline void ensureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      static int anArgc = 1;
      static char anArg0[] = "test_commands";
      static char* anArgv[] = {anArg0, nullptr};
      new QGuiApplication(anArgc, anArgv);
    }
  }

  //! The item the commands run on, with the option state the option
  //! commands change held in plain fields.
  class CmdTestItem : public CmdAppItem, public CmdOptionHost
  {
  public:
    //! What propertyTypeChanged carried.
    struct ColorScale
    {
      QString Type;
      double Min, Max;
      bool IsInversed;
      double From, To;
    };

    QMutex Mutex{QMutex::Recursive};
    std::unique_ptr<VelkViewer> Viewer;
    QQuickItem Quick;
    quorvane::handle<ZelDocument> Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
    TreeModel Tree;
    DisplayModel Display;
    QString OpenedFile;
    //! False: the item has no tree and display models yet (no window).
    bool HasModels = true;

    //! Calls of the item operations by name, and of those the lock held by the caller's thread.
    std::map<std::string, int> Calls;
    std::map<std::string, int> CallsLocked;
    std::vector<QModelIndexList> DisplayModes;
    std::vector<ColorScale> ColorScales;
    std::vector<QString> PressedKeys;

    //! The option state, as the item's own option branches leave it.
    bool AlternateRotate = false;
    bool ShowGround = false;
    int MeshQuality = 2;
    int MinSizeIndex = 3;
    int NavigationMode = -1; //!< -1: never set
    int RaytracingMode = -1; //!< -1: never set
    //! The option steps taken on the item, in call order where it matters.
    std::vector<int> EnvMapIndexes;
    int NbAisTranslations = 0;
    int Refreshes = 0;
    int DisplayModeReapplied = 0;
    int FormatChanges = 0;
    std::vector<double> PmiFactors;
    int PmiFactorsLocked = 0; //!< of PmiFactors, those given with the item's lock held
    //! What setPmiLengthScaleFactor answers: whether PMI presentations changed.
    bool IsPmiUpdated = false;

    //! theWithViewer: an offscreen viewer of 320 x 240 pixels on llvmpipe.
    explicit CmdTestItem(bool theWithViewer = true)
    {
      ensureApp();
      if (theWithViewer)
      {
        Viewer.reset(new VelkViewer());
        if (!Viewer->initOffscreenViewer(Graphic3d_Vec2i(320, 240)))
          Viewer.reset();
      }
    }

    int calls(const std::string& theName) const
    {
      auto anIter = Calls.find(theName);
      return anIter != Calls.end() ? anIter->second : 0;
    }
    int callsLocked(const std::string& theName) const
    {
      auto anIter = CallsLocked.find(theName);
      return anIter != CallsLocked.end() ? anIter->second : 0;
    }

    QMutex& ItemMutex() override { return Mutex; }
    VelkViewer* ItemViewer() override { return Viewer.get(); }
    QQuickItem* ItemQuick() override { return &Quick; }
    const quorvane::handle<ZelDocument>& ItemDocument() const override { return Doc; }
    TreeModel* ItemTreeModel() const override { return HasModels ? const_cast<TreeModel*>(&Tree) : nullptr; }
    DisplayModel* ItemDisplayModel() const override
    {
      return HasModels ? const_cast<DisplayModel*>(&Display) : nullptr;
    }
    QString openedFile() const override { return OpenedFile; }

    void clearSelection() override
    {
      record("clearSelection");
      if (Viewer && !Viewer->Context().IsNull())
        Viewer->Context()->ClearSelected(false);
    }
    void invalidateView() override { record("invalidateView"); }
    void updateView() override { record("updateView"); }
    void updateTreeHiddenState() override { record("updateTreeHiddenState"); }
    void updatePrsCaps() override { record("updatePrsCaps"); }
    void emitDisplayModesChanged(const QModelIndexList& theDisplayModes) override
    {
      record("displayModesChanged");
      DisplayModes.push_back(theDisplayModes);
    }
    void emitPropertyTypeChanged(const QString& theType, double theMin, double theMax, bool theIsInversed,
                                 double theFrom, double theTo) override
    {
      record("propertyTypeChanged");
      ColorScales.push_back({theType, theMin, theMax, theIsInversed, theFrom, theTo});
    }
    void emitPressedKeysChanged(const QString& theKeyActionNames) override
    {
      record("pressedKeysChanged");
      PressedKeys.push_back(theKeyActionNames);
    }
    CmdOptionHost* ItemOptionHost() override { return this; }

    bool itemAlternateRotate() const override { return AlternateRotate; }
    void setItemAlternateRotate(bool theIsAlternate) override { AlternateRotate = theIsAlternate; }
    bool itemShowGround() const override { return ShowGround; }
    void setItemShowGround(bool theToShow) override { ShowGround = theToShow; }
    void setEnvMapIndex(int theIndex) override { EnvMapIndexes.push_back(theIndex); }
    void updateAisTranslations() override { ++NbAisTranslations; }
    int itemMeshQuality() const override { return MeshQuality; }
    void setItemMeshQuality(int theLevel) override { MeshQuality = theLevel; }
    int itemMeshMinSizeIndex() const override { return MinSizeIndex; }
    void setItemMeshMinSizeIndex(int theIndex) override { MinSizeIndex = theIndex; }
    void requestPresentationsRefresh() override { ++Refreshes; }
    void setItemNavigationMode(int theMode) override { NavigationMode = theMode; }
    void setItemRaytracingMode(int theMode) override { RaytracingMode = theMode; }
    void reapplyDisplayMode() override { ++DisplayModeReapplied; }
    void emitFormatLengthUnitChanged() override { ++FormatChanges; }
    bool setPmiLengthScaleFactor(double theFactor) override
    {
      PmiFactors.push_back(theFactor);
      if (isLockHeld())
        ++PmiFactorsLocked;
      return IsPmiUpdated;
    }

    //! Whether some thread holds the lock: another thread fails to take it.
    bool isLockHeld()
    {
      return !std::async(std::launch::async, [this]() {
                if (!Mutex.tryLock())
                  return false;
                Mutex.unlock();
                return true;
              }).get();
    }

  private:
    void record(const std::string& theName)
    {
      ++Calls[theName];
      if (isLockHeld())
        ++CallsLocked[theName];
    }
  };

  //! A scalar property of a mesh of three nodes (one element), with its range and time step.
  inline quorvane::handle<MeshData_ScalarProperty> makeProperty(const char* theName, MeshData_Property::MappingType theMapping,
                                                                double theMin, double theMax, int theStep = -1,
                                                                double theTime = 0.0)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp = new MeshData_ScalarProperty(theName, theMapping, 4);
    aProp->myId = MeshData_Property::generateId();
    aProp->Init(theMapping == MeshData_Property::MappingType_Nodal ? 3 : 1, 0.5f);
    aProp->myMinValue = theMin;
    aProp->myMaxValue = theMax;
    aProp->myTimeStep = theStep;
    aProp->myTimeValue = theTime;
    return aProp;
  }

  //! Adds a free shape of one mesh triangle carrying theProps to theDoc and
  //! lets the document collect its property lists.
  inline void addMeshWithProperties(ZelDocument& theDoc,
                                    const std::vector<quorvane::handle<MeshData_ScalarProperty>>& theProps)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    aMesh->myPositions.Append(NCollection_Vec3<float>(0.0f, 0.0f, 0.0f));
    aMesh->myPositions.Append(NCollection_Vec3<float>(1.0f, 0.0f, 0.0f));
    aMesh->myPositions.Append(NCollection_Vec3<float>(0.0f, 1.0f, 0.0f));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    for (const quorvane::handle<MeshData_ScalarProperty>& aProp : theProps)
    {
      if (aProp->myMapping == MeshData_Property::MappingType_Nodal)
        aMesh->myNodalQuantities.Append(aProp);
      else
        aMesh->myElementalQuantities.Append(aProp);
    }
    aMesh->UpdateBoundingBoxProxy();
    XCAFDoc_DocumentTool::ShapeTool(theDoc.Document()->Main())->AddShape(MeshData_Data::MakeFace(aMesh));
    theDoc.SetMeshData();
  }

  //! A test whose item has a viewer; skipped where no offscreen OpenGL context can be made.
  struct ItemTest : public ::testing::Test
  {
    std::unique_ptr<CmdTestItem> myItem;

    void SetUp() override
    {
      myItem.reset(new CmdTestItem(true));
      ASSERT_NE(myItem->Viewer.get(), nullptr) << "no offscreen OpenGL context";
    }

    VelkContext& ctx() const { return *myItem->Viewer->Context(); }
  };
} // namespace CmdTest

#endif
