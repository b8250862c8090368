#include "Zelvora.h"

#include <CmdApplyOption.h>
#include <DisplayModel.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>
#include <QmlContextFinder.h>
#include <ScaleController.h>
#include <TreeModel.h>

#include <Graphic3d_TextureMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QMutexLocker>

bool Zelvora::ApplyAllOptions(Zelvora* theItem)
{
  PersistentSettings* aSettings = PersistentSettings::getInstance(theItem);
  ScaleController* aScale = findContextObject<ScaleController>(theItem, ScaleController::THE_PROPERTY_NAME);
  TreeModel* aTree = TreeModel::getInstance(theItem);
  DisplayModel* aDisplay = DisplayModel::getInstance(theItem);
  OptionListModelGeneral* aGeneral = OptionListModelGeneral::getInstance(theItem);
  OptionListModelVisualization* aVis = OptionListModelVisualization::getInstance(theItem);
  OptionListModelImportExport* anExchange = OptionListModelImportExport::getInstance(theItem);
  if (aSettings == nullptr || aScale == nullptr || aTree == nullptr || aDisplay == nullptr || aGeneral == nullptr
      || aVis == nullptr || anExchange == nullptr)
  {
    Message::DefaultMessenger()->Send("Internal Error. Global properties are not set!", Message_Fail);
    return false;
  }

  theItem->SetDisplayScale(aScale->scaleRatio());
  connect(aGeneral, &OptionListModel::optionChanged, theItem, &Zelvora::onGeneralOptionChanged, Qt::UniqueConnection);
  connect(aVis, &OptionListModel::optionChanged, theItem, &Zelvora::onVisOptionChanged, Qt::UniqueConnection);
  connect(anExchange, &OptionListModel::optionChanged, theItem, &Zelvora::onExchangeOptionChanged,
          Qt::UniqueConnection);

  // the exchange parameters first: the general unit rows of the other pages format with them
  const std::pair<OptionListModel*, CmdApplyOption::OptionGroup> aPages[] = {
    {anExchange, CmdApplyOption::OptionGroup_Exchange},
    {aGeneral, CmdApplyOption::OptionGroup_General},
    {aVis, CmdApplyOption::OptionGroup_Visualization}};
  for (const auto& aPage : aPages)
  {
    for (int aRow = 0; aRow < aPage.first->rowCount(); ++aRow)
    {
      const QModelIndex anIndex = aPage.first->index(aRow);
      theItem->applyOption(aPage.first->data(anIndex, OptionListModel::IDRole).toString(),
                           aPage.first->data(anIndex, OptionListModel::ValueRole), aPage.second);
    }
  }
  return true;
}

void Zelvora::applyOption(const QString& theId, const QVariant& theValue, int theGroup)
{
  executeCommand<CmdApplyOption>(theId, theValue, CmdApplyOption::OptionGroup(theGroup));
}

void Zelvora::onGeneralOptionChanged(QString theOptionId, QVariant theValue)
{
  applyOption(theOptionId, theValue, CmdApplyOption::OptionGroup_General);
}

void Zelvora::onVisOptionChanged(QString theOptionId, QVariant theValue)
{
  applyOption(theOptionId, theValue, CmdApplyOption::OptionGroup_Visualization);
}

void Zelvora::onExchangeOptionChanged(QString theOptionId, QVariant theValue)
{
  applyOption(theOptionId, theValue, CmdApplyOption::OptionGroup_Exchange);
}

void Zelvora::setEnvMapIndex(int theIndex)
{
  OptionListModelGeneral* aGeneral = OptionListModelGeneral::getInstance(this);
  if (aGeneral == nullptr)
  {
    return;
  }
  const TCollection_AsciiString aPath = aGeneral->envMapPath(theIndex);
  QMutexLocker aLock(&myMutex);
  if (aPath == EnvironmentMapPath())
  {
    return;
  }
  // the next frame builds the cube map from the new path
  SetEnvironmentMapPath(aPath);
  SetEnvironmentCubeMap(quorvane::handle<Graphic3d_CubeMap>());
  if (!myView.IsNull())
  {
    myView->SetTextureEnv(quorvane::handle<Graphic3d_TextureMap>());
    myView->Invalidate();
    updateView();
  }
}
