#include "Zelvora.h"

#include <OptionListModelVisualization.h>

void Zelvora::setItemNavigationMode(int theMode)
{
  if (theMode >= UiNavigateMode_Orbit && theMode <= UiNavigateMode_FirstPersonWalk)
    setNavigationMode(UiNavigateMode(theMode));
}

void Zelvora::PublishPmiStats()
{
  if (OptionListModelVisualization* aModel = OptionListModelVisualization::getInstance(this))
    aModel->UpdatePmiStats(myPmiController);
}
