#pragma once
// Every frame ID of the program, named once. The factory creates the module frames by these IDs,
// the main window and the start page open them, and the frames find each other with them. The
// numbers are the program's own and stay as they are.

// Module frames in the factory's list.
inline constexpr int OverviewFrameId = 1100;         // the start page
inline constexpr int KremontaProduktFrameId = 1110;  // the companion product's page
inline constexpr int PaperHouseFrameId = 1600;       // the house module
inline constexpr int YieldFrameId = 1610;            // the yield calculation
inline constexpr int SelfConsumptionFrameId = 1620;  // the self-consumption slides
inline constexpr int RoofPlannerFrameId = 1630;      // the roof planner
inline constexpr int HelpFrameId = 3050;             // the help page
inline constexpr int TradeDirectoryFrameId = 4400;   // the trade directory
inline constexpr int AddressMapFrameId = 4450;       // the map of the trade directory
inline constexpr int AddressBookFrameId = 6100;      // the own address book

// Frames embedded in a module frame, never in the factory's list.
inline constexpr int PlantFrameId = 12345;           // a 2D plant plan
inline constexpr int Preview3DFrameId = 42354;       // a 3D preview
inline constexpr int PropertyFrameId = 22222;        // a representation's property panel
