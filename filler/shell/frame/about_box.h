#pragma once

namespace vireo {

void showAboutBox();

}  // namespace vireo
