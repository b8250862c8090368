#include "AppTestTools.h"

#include <DisplayModel.h>
#include <PersistentSettings.h>
#include <TreeModel.h>
#include <Zelvora.h>

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include <memory>

namespace
{
//! Binds theItem to theWindow the way the item's windowChanged does.
void bindWindow(Zelvora& theItem, QQuickWindow* theWindow)
{
  QMetaObject::invokeMethod(&theItem, "onWindowChanged", Qt::DirectConnection, Q_ARG(QQuickWindow*, theWindow));
}
} // namespace

// The first window finds the models and takes the stored display mode and
// property when they name one of the choices; a null window changes nothing.
TEST(Zelvora_Render, FirstWindowTakesTheStoredDisplayChoices)
{
  AppTestTools::ensureApp();
  QStandardPaths::setTestModeEnabled(true);
  struct Case
  {
    const char* Name;
    QString StoredMode;
    QString StoredProperty;
    QString Mode;
    QString Property;
  };
  const QString aSmooth = DisplayModel::DisplayModeId(DisplayModel::DisplayMode_SmoothShading);
  const QString aTexture = DisplayModel::PropertyId(DisplayModel::PropertyType_Texture);
  const Case aCases[] = {
    {"nothing stored", "", "", aSmooth, aTexture},
    {"wireframe and materials", DisplayModel::DisplayModeId(DisplayModel::DisplayMode_Wireframe),
     DisplayModel::PropertyId(DisplayModel::PropertyType_Material),
     DisplayModel::DisplayModeId(DisplayModel::DisplayMode_Wireframe),
     DisplayModel::PropertyId(DisplayModel::PropertyType_Material)},
    {"shrink and none", DisplayModel::DisplayModeId(DisplayModel::DisplayMode_Shrink),
     DisplayModel::PropertyId(DisplayModel::PropertyType_None),
     DisplayModel::DisplayModeId(DisplayModel::DisplayMode_Shrink),
     DisplayModel::PropertyId(DisplayModel::PropertyType_None)},
    {"names of no choice", "no_such_mode", "no_such_property", aSmooth, aTexture},
    {"section ids are no choices", DisplayModel::DisplayModeId(DisplayModel::DisplayMode_NB),
     DisplayModel::PropertyId(DisplayModel::PropertyType_NB), aSmooth, aTexture},
    {"nodal groups are not restored", aSmooth, DisplayModel::PropertyId(DisplayModel::PropertyType_Nodal), aSmooth,
     aTexture},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QQmlEngine anEngine;
    PersistentSettings aSettings("QuorvaneTest", "ZelvoraRenderTest");
    aSettings.setValue(PersistentSettings::Storage_Local, "displayMode3", aCase.StoredMode);
    aSettings.setValue(PersistentSettings::Storage_Local, "mapProperty3", aCase.StoredProperty);
    TreeModel aTree;
    DisplayModel aDisplay;
    anEngine.rootContext()->setContextProperty(PersistentSettings::THE_PROPERTY_NAME, &aSettings);
    anEngine.rootContext()->setContextProperty(TreeModel::THE_PROPERTY_NAME, &aTree);
    anEngine.rootContext()->setContextProperty(DisplayModel::THE_PROPERTY_NAME, &aDisplay);
    std::unique_ptr<Zelvora> anItem(new Zelvora());
    QQmlEngine::setContextForObject(anItem.get(), anEngine.rootContext());

    bindWindow(*anItem, nullptr);
    EXPECT_EQ(anItem->ItemTreeModel(), nullptr);
    EXPECT_EQ(anItem->ItemDisplayModel(), nullptr);

    QQuickWindow aWindow;
    bindWindow(*anItem, &aWindow);
    EXPECT_EQ(anItem->ItemTreeModel(), &aTree);
    EXPECT_EQ(anItem->ItemDisplayModel(), &aDisplay);
    EXPECT_EQ(aDisplay.CurrentDisplayModeId, aCase.Mode);
    EXPECT_EQ(aDisplay.CurrentPropertyId, aCase.Property);
    EXPECT_EQ(aDisplay.MapPropertyId, aCase.Property);
    EXPECT_FALSE(aWindow.clearBeforeRendering());

    anItem.reset();
    aSettings.remove(PersistentSettings::Storage_Local, "displayMode3");
    aSettings.remove(PersistentSettings::Storage_Local, "mapProperty3");
    aSettings.sync();
  }
  QStandardPaths::setTestModeEnabled(false);
}
