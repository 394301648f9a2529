#pragma once

class HouseControls;
class NewNPC;

/// The computer's timeline, whose driver it gives, and the planning bot beside it.
NewNPC& AddComputer(HouseControls& houses);
