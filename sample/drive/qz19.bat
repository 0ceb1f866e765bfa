@echo off
echo Bérszámfejtés 2019
