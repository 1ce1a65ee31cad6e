/// Connects the screen framework to the folders below it.
#pragma once


void ConnectUi();
